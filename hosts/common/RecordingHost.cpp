#include "hosts/common/RecordingHost.h"

#include "hosts/common/HostMethods.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace hosts {

bool RecordingHost::callStaticVoid(const std::string& classPath, const std::string& method) {
    if (std::find(classPaths_.begin(), classPaths_.end(), classPath) == classPaths_.end()) {
        classPaths_.push_back(classPath);
    }
    std::string missing = missingHostMethod(classPath_, classPath, method);
    if (!missing.empty()) {
        engine::Log::warning(missing);
        return false;
    }
    calls_.push_back(method);
    return true;
}

std::vector<std::string> RecordingHost::takeCalls() {
    return std::exchange(calls_, {});
}

std::vector<std::string> RecordingHost::takeClassPaths() {
    return std::exchange(classPaths_, {});
}

} // namespace hosts

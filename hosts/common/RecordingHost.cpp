#include "hosts/common/RecordingHost.h"

#include "hosts/common/HostMethods.h"

#include <algorithm>
#include <utility>

namespace hosts {

bool RecordingHost::callStaticVoid(const std::string& classPath, const std::string& method,
                                   const std::string& signature) {
    if (std::find(classPaths_.begin(), classPaths_.end(), classPath) == classPaths_.end()) {
        classPaths_.push_back(classPath);
    }
    std::string missing = missingHostMethod(classPath_, classPath, method, signature);
    if (!missing.empty()) {
        log_ << missing << std::flush;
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

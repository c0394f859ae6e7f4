/*
 * Stands in for a real host by recording calls, which the take methods hand over and clear.
 */
#include "hosts/common/RecordingHost.h"

#include "hosts/common/HostMethods.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace hosts {

bool RecordingHost::callStaticVoid(const std::string& classPath, const std::string& method) {
    // Recorded before the lookup, so that refused calls leave their class path too.
    if (std::find(classPaths_.begin(), classPaths_.end(), classPath) == classPaths_.end()) {
        classPaths_.push_back(classPath);
    }
    std::string missing = missingHostMethod(classPath_, classPath, method);
    if (!missing.empty()) {
        engine::Log::warning(missing);
        return false;
    }
    calls_.push_back(method);
    // After 1003 found calls the newest 1000 remain and dropped_ is 3.
    if (calls_.size() > kKeptCalls) {
        calls_.pop_front();
        ++dropped_;
    }
    return true;
}

std::vector<std::string> RecordingHost::takeCalls() {
    // Only takeDroppedCalls resets the count, so call it after this method or the log line is
    // lost.
    if (dropped_ > 0) {
        engine::Log::info("host: ", dropped_, " older calls were counted, not kept; these are the ",
                          calls_.size(), " newest");
    }
    std::vector<std::string> calls(calls_.begin(), calls_.end());
    calls_.clear();
    return calls;
}

std::size_t RecordingHost::takeDroppedCalls() {
    return std::exchange(dropped_, 0);
}

std::vector<std::string> RecordingHost::takeClassPaths() {
    return std::exchange(classPaths_, {});
}

} // namespace hosts

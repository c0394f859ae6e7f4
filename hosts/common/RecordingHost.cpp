#include "hosts/common/RecordingHost.h"

#include "hosts/common/HostMethods.h"

#include <utility>

namespace hosts {

bool RecordingHost::callStaticVoid(const std::string&, const std::string& method) {
    if (!isHostMethod(method)) {
        return false;
    }
    calls_.push_back(method);
    return true;
}

std::vector<std::string> RecordingHost::takeCalls() {
    return std::exchange(calls_, {});
}

} // namespace hosts

#include "hosts/desktop/DesktopHost.h"

#include "hosts/common/HostMethods.h"

namespace hosts {

bool DesktopHost::callStaticVoid(const std::string&, const std::string& method) {
    if (!isHostMethod(method)) {
        return false;
    }
    if (method == "moreGame") {
        log_ << "tableau: more games are listed in the phone's store; the desktop has none to "
                "show\n";
    } else if (method == "rate") {
        log_ << "tableau: rating happens in the phone's store; the desktop has none to open\n";
    }
    log_.flush();
    return true;
}

} // namespace hosts

/*
 * Answers the game's static host calls with at most a line on the log, and refuses those that
 * missingHostMethod finds fault with.
 */
#include "hosts/desktop/DesktopHost.h"

#include "hosts/common/HostMethods.h"

#include "engine/base/Log.h"

namespace hosts {

bool DesktopHost::callStaticVoid(const std::string& classPath, const std::string& method) {
    std::string missing = missingHostMethod(classPath_, classPath, method);
    if (!missing.empty()) {
        engine::Log::warning(missing);
        return false;
    }
    // Any other accepted method passes both branches, writes nothing and still returns true.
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

/*
 * Takes each --deal and its number out of the arguments and passes the rest, in order, to the
 * desktop host. A missing or unplayable number ends the command with status 2 before the desktop
 * program starts.
 */
#include "hosts/commands/Commands.h"
#include "hosts/commands/DealNumber.h"

#include "game/app/GameApp.h"
#include "tools/solver/GameWinSearch.h"
#include "game/app/HostBridge.h"
#include "game/app/DealStart.h"
#include "hosts/desktop/DesktopProgram.h"

#include <iostream>

// `tableau [--deal N] [host options]`: with --deal, the play screen on deal N follows the splash.
int runDesktop(const std::vector<std::string>& args) {
    std::vector<std::string> hostArgs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--deal") {
            hostArgs.push_back(args[i]);
            continue;
        }
        // The index moves on only when a value follows, so the number is not also taken for a host
        // option.
        std::optional<int> deal = i + 1 < args.size() ? parsePlayableDeal(args[++i]) : std::nullopt;
        if (!deal) {
            std::cerr << "tableau: --deal wants a deal number from 1 to " << dealNumbers::highest
                      << '\n';
            return 2;
        }
        openDealAfterSplash(*deal);
    }
    return hosts::runDesktopProgram(hostArgs, {makeGameWithWinSearch, hostClassPath()}, std::cerr);
}

/*
 * Runs the script host on the standard streams with this game's dump fields and script commands
 * added, and returns the host's status. A lone --help or -h prints the reference instead.
 */
#include "hosts/commands/Commands.h"
#include "hosts/commands/Usage.h"

#include "hosts/gamedump/GameDumpFields.h"
#include "hosts/commands/GameScriptCommands.h"

#include "game/app/GameApp.h"
#include "tools/solver/GameWinSearch.h"
#include "game/app/HostBridge.h"
#include "hosts/script/ScriptProgram.h"
#include "hosts/script/ScriptSession.h"

#include <iostream>

int runScript(const std::vector<std::string>& args) {
    // Beside other arguments the help option is not caught here and goes to the host with them.
    if (args.size() == 1 && (args.front() == "--help" || args.front() == "-h")) {
        std::cout << scriptReference();
        return 0;
    }
    return hosts::runScriptProgram(
        args, {makeGameWithWinSearch, hostClassPath()},
        [](hosts::ScriptSession& session) { addGameDumpFields(session.dumpSubject()); },
        gameScriptCommands(), std::cin, std::cout, std::cerr);
}

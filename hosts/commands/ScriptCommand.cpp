#include "hosts/commands/Commands.h"

#include "hosts/commands/GameDumpFields.h"
#include "hosts/commands/GameScriptCommands.h"

#include "game/app/GameApp.h"
#include "game/app/HostBridge.h"
#include "hosts/script/ScriptProgram.h"

#include <iostream>

int runScript(const std::vector<std::string>& args) {
    return hosts::runScriptProgram(args,
                                   {[] { return std::make_unique<GameApp>(); }, hostClassPath()},
                                   addGameDumpFields, gameScriptCommands(), std::cin, std::cout,
                                   std::cerr);
}

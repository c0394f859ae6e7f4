#include "hosts/commands/Commands.h"

#include "game/app/GameApp.h"
#include "game/app/HostBridge.h"
#include "hosts/desktop/DesktopProgram.h"

#include <iostream>

int runDesktop(const std::vector<std::string>& args) {
    return hosts::runDesktopProgram(
        args, {[] { return std::make_unique<GameApp>(); }, hostClassPath()}, std::cerr);
}

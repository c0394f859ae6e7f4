// `tableau`: the commands that only print (deal, solve, --help, --version) run here, in a
// program that loads no more than the C++ runtime and the C library; every other command line
// goes unchanged to the program that draws and plays (tableau-play, beside this one).
#include "hosts/commands/Commands.h"
#include "hosts/commands/GamePart.h"
#include "hosts/commands/Usage.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&);
};

constexpr Command commands[] = {
    {"deal", runDeal},
    {"solve", runSolve},
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args.front() == "--help" || args.front() == "-h")) {
        std::cout << programUsage();
        return 0;
    }
    if (args.size() == 1 && args.front() == "--version") {
        std::cout << programVersion() << '\n';
        return 0;
    }
    if (!args.empty()) {
        for (const Command& command : commands) {
            if (args.front() == command.name) {
                return command.run({args.begin() + 1, args.end()});
            }
        }
    }
    return startGamePart(argv);
}

// `tableau-play`: the part of `tableau` that draws and plays, started by it for the game in a
// window and for `tableau script`, with the same arguments.
#include "hosts/commands/Commands.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "script") {
        return runScript({args.begin() + 1, args.end()});
    }
    return runDesktop(args);
}

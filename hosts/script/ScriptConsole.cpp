#include "hosts/script/ScriptConsole.h"

#include "hosts/script/ScriptParser.h"
#include "hosts/script/ScriptRunner.h"
#include "hosts/script/ScriptSession.h"

#include <string>

namespace hosts {

namespace {

constexpr int kBadLine = 2;
constexpr int kFailedStep = 1;

bool isQuit(const std::vector<ScriptStep>& steps) {
    return !steps.empty() && steps.front().kind == ScriptStep::Kind::Quit;
}

} // namespace

int runScriptConsole(ScriptSession& session, const ScriptCommands* commands, std::istream& in,
                     std::ostream& out, std::ostream& err) {
    ScriptParser parser(commands);
    ScriptRunner runner(session, out, err, commands);
    bool badLine = false;
    bool failedStep = false;
    auto reportBadLine = [&] {
        err << "line " << parser.errorLine() << ": " << parser.error() << '\n' << std::flush;
        parser.forgetError();
        badLine = true;
    };
    bool quit = false;
    for (std::string line; !quit && !session.director().hasEnded() && std::getline(in, line);) {
        std::vector<ScriptStep> steps;
        if (!parser.addLine(line, steps)) {
            reportBadLine();
            continue;
        }
        quit = isQuit(steps);
        if (!quit && runner.run(steps) == ScriptRunner::kFailed) {
            err << std::flush;
            failedStep = true;
        }
    }
    // Input that ends inside a `together` block leaves its touches undelivered.
    if (!quit && !session.director().hasEnded() && !parser.finish()) {
        reportBadLine();
    }
    return badLine ? kBadLine : failedStep ? kFailedStep : 0;
}

} // namespace hosts

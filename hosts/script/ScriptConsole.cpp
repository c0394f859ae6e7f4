/*
 * Feeds a stream line by line through one ScriptParser and runs the steps of each line at once
 * through one ScriptRunner. Bad lines and failed steps only set flags, which decide the exit
 * status after the loop.
 */
#include "hosts/script/ScriptConsole.h"

#include "hosts/script/ScriptParser.h"
#include "hosts/script/ScriptRunner.h"
#include "hosts/script/ScriptSession.h"

#include <string>

namespace hosts {

namespace {

constexpr int kBadLine = 2;
constexpr int kFailedStep = 1;

// A quit line makes exactly one step, so looking at the first is enough.
bool isQuit(const std::vector<ScriptStep>& steps) {
    return !steps.empty() && steps.front().kind == ScriptStep::Kind::Quit;
}

} // namespace

int runScriptConsole(ScriptSession& session, const ScriptCommands* commands, std::istream& in,
                     std::ostream& out, std::ostream& err) {
    ScriptRunner runner(session, out, err, commands);
    ScriptParser parser(commands);
    bool badLine = false;
    bool failedStep = false;
    // hasEnded is tested before getline, so no further input is awaited once the program has
    // ended.
    for (std::string line; !session.director().hasEnded() && std::getline(in, line);) {
        std::vector<ScriptStep> steps;
        if (!parser.addLine(line, steps)) {
            err << "line " << parser.errorLine() << ": " << parser.error() << '\n' << std::flush;
            badLine = true;
            // addLine refuses every line while an error is held, so reading on depends on this
            // call.
            parser.resume();
            continue;
        }
        if (isQuit(steps)) {
            break;
        }
        if (runner.run(steps) == ScriptRunner::kFailed) {
            err << std::flush;
            failedStep = true;
        }
    }
    // A together still open at quit or at the end of the input is reported here.
    if (!parser.finish()) {
        err << "line " << parser.errorLine() << ": " << parser.error() << '\n' << std::flush;
        badLine = true;
    }
    return badLine ? kBadLine : failedStep ? kFailedStep : 0;
}

} // namespace hosts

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
    ScriptRunner runner(session, out, err, commands);
    bool badLine = false;
    bool failedStep = false;
    int number = 0;
    for (std::string line; !session.director().hasEnded() && std::getline(in, line);) {
        ++number;
        ParsedScript parsed = parseScript(line, commands);
        if (parsed.errorLine) {
            err << "line " << number << ": " << parsed.error << '\n' << std::flush;
            badLine = true;
            continue;
        }
        if (isQuit(parsed.steps)) {
            break;
        }
        for (ScriptStep& step : parsed.steps) {
            step.line = number;
        }
        if (runner.run(parsed.steps) == ScriptRunner::kFailed) {
            err << std::flush;
            failedStep = true;
        }
    }
    return badLine ? kBadLine : failedStep ? kFailedStep : 0;
}

} // namespace hosts

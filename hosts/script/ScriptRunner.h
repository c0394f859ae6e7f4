#pragma once

#include "hosts/script/ScriptCommands.h"
#include "hosts/script/ScriptStep.h"

#include <ostream>
#include <string>
#include <vector>

namespace hosts {

class ScriptSession;

// Carries out a parsed script's steps on a session, in order. Dump lines go to `out`; the
// reason a run stops early goes to `err` as "line N: ...".
class ScriptRunner {
public:
    enum Status { kDone = 0, kFailed = 1 };

    // `commands` carries out the program's own commands; without it they fail.
    ScriptRunner(ScriptSession& session, std::ostream& out, std::ostream& err,
                 const ScriptCommands* commands = nullptr)
        : session_(session), out_(out), err_(err), commands_(commands) {}

    // kDone when every step ran, `quit` was reached or the program ended itself (the Director
    // ended, as the back key on the main menu does); kFailed when a step could not be done:
    // a picture that cannot be written, input while in the background (a phone delivers
    // none), `background` or `foreground` where the program already is.
    Status run(const std::vector<ScriptStep>& steps);

private:
    // Each false when the run stops here.
    bool step(const ScriptStep& step, Status* status);
    bool inForeground(const ScriptStep& step, Status* status);
    bool screenshot(const ScriptStep& step, Status* status);
    // Says on `err` why the step cannot be done, and fails the run.
    bool refuse(const ScriptStep& step, const std::string& reason, Status* status);

    // Touches and the back key.
    void input(const ScriptStep& step);
    void drag(const ScriptStep::Drag& drag);
    bool programCommand(const ScriptStep& step, Status* status);

    ScriptSession& session_;
    std::ostream& out_;
    std::ostream& err_;
    const ScriptCommands* commands_;
};

} // namespace hosts

/*
 * Plays parsed steps one after another on a session, sending touches and the back key to its
 * Director and time to its frames. Each step answers whether the run goes on, and sets the shared
 * status only when it fails, so a stop without failure keeps kDone. Failures are written to the
 * error stream with the script line they come from.
 */
#include "hosts/script/ScriptRunner.h"

#include "hosts/script/ScriptSession.h"

namespace hosts {

ScriptRunner::Status ScriptRunner::run(const std::vector<ScriptStep>& steps) {
    Status status = kDone;
    for (const ScriptStep& current : steps) {
        // Checked before each step, so the message names the first line left out. A program that
        // ends during the last step gives no message, and the status is kDone either way.
        if (session_.director().hasEnded()) {
            err_ << "line " << current.line << ": not run, the program has ended\n";
            return kDone;
        }
        if (!step(current, &status)) {
            return status;
        }
    }
    return status;
}

bool ScriptRunner::step(const ScriptStep& step, Status* status) {
    using Kind = ScriptStep::Kind;
    switch (step.kind) {
    case Kind::Frames:
        session_.runFrames(step.frames);
        return true;
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Drag:
    case Kind::Back:
        if (!inForeground(step, status)) {
            return false;
        }
        input(step);
        return true;
    case Kind::Background:
        if (session_.inBackground()) {
            return refuse(step, "the program is in the background already", status);
        }
        session_.enterBackground();
        return true;
    case Kind::Foreground:
        if (!session_.inBackground()) {
            return refuse(step, "the program is not in the background", status);
        }
        session_.enterForeground();
        return true;
    case Kind::Screenshot:
        return screenshot(step, status);
    case Kind::Dump:
        out_ << session_.dump().line() << '\n' << std::flush;
        return true;
    // Stops the run without touching the status, which is still kDone here because a failing step
    // would have ended the loop earlier.
    case Kind::Quit:
        return false;
    case Kind::Command:
        return programCommand(step, status);
    }
    return true;
}

// An empty string from the command means success and any other text is the reason it failed. A
// runner without a command table reports "no such command" for every name.
bool ScriptRunner::programCommand(const ScriptStep& step, Status* status) {
    const ScriptCommands::Command* command = commands_ ? commands_->find(step.command) : nullptr;
    std::string error = command ? command->run(session_, step.arguments) : "no such command";
    if (!error.empty()) {
        err_ << "line " << step.line << ": " << step.command << ": " << error << '\n';
        *status = kFailed;
        return false;
    }
    return true;
}

// refuse() returns false, so in the background this one expression writes the reason, fails the
// run and gives the result.
bool ScriptRunner::inForeground(const ScriptStep& step, Status* status) {
    // A paused activity gets no touches and no back key.
    return !session_.inBackground() ||
           refuse(step, "the program is in the background, where no input reaches it", status);
}

void ScriptRunner::input(const ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    engine::TouchDispatcher& touches = session_.director().touchDispatcher();
    switch (step.kind) {
    case Kind::Down:
        touches.touchesBegan(step.touches);
        break;
    case Kind::Move:
        touches.touchesMoved(step.touches);
        break;
    case Kind::Up:
        touches.touchesEnded(step.touches);
        break;
    case Kind::Drag:
        drag(step.drag);
        break;
    // Back is the only kind left, as step() passes just five kinds here. A new input kind needs
    // its own case, or it would press the back key.
    default:
        session_.director().backKey();
        break;
    }
}

void ScriptRunner::drag(const ScriptStep::Drag& drag) {
    engine::TouchDispatcher& touches = session_.director().touchDispatcher();
    touches.touchBegan(drag.finger, drag.from);
    // Each move is followed by one frame, so the program sees every position. With 4 moves from x
    // 0 to x 8, t is 0.25, 0.5, 0.75 and 1, giving x 2, 4, 6 and 8. With 0 moves the loop and its
    // division are skipped. If the program ends midway the moves stop, but the finger is still
    // lifted below, at the drag's end point.
    for (long i = 1; i <= drag.moves && !session_.director().hasEnded(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(drag.moves);
        touches.touchMoved(drag.finger, drag.from + (drag.to - drag.from) * t);
        session_.runFrames(1);
    }
    touches.touchEnded(drag.finger, drag.to);
}

bool ScriptRunner::screenshot(const ScriptStep& step, Status* status) {
    std::string error;
    if (!session_.screenshotter().write(session_.director(), step.file, &error)) {
        return refuse(step, "screenshot: " + error, status);
    }
    return true;
}

bool ScriptRunner::refuse(const ScriptStep& step, const std::string& reason, Status* status) {
    err_ << "line " << step.line << ": " << reason << '\n';
    *status = kFailed;
    return false;
}

} // namespace hosts

#include "hosts/script/ScriptRunner.h"

#include "engine/host/Application.h"
#include "hosts/script/ScriptSession.h"

namespace hosts {

ScriptRunner::Status ScriptRunner::run(const std::vector<ScriptStep>& steps) {
    Status status = kDone;
    for (const ScriptStep& current : steps) {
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
    engine::HeadlessDriver& driver = session_.driver();
    switch (step.kind) {
    case Kind::Frames:
        driver.runFrames(static_cast<int>(step.frames));
        return true;
    case Kind::Down:
        driver.touchDown(step.point);
        return true;
    case Kind::Move:
        driver.touchMove(step.point);
        return true;
    case Kind::Up:
        driver.touchUp(step.point);
        return true;
    case Kind::Back:
        driver.backKey();
        return true;
    case Kind::Background:
        session_.application().applicationDidEnterBackground();
        return true;
    case Kind::Foreground:
        session_.application().applicationWillEnterForeground();
        return true;
    case Kind::Screenshot: {
        std::string error;
        if (!session_.screenshotter().write(session_.director(), step.file, &error)) {
            err_ << "line " << step.line << ": screenshot: " << error << '\n';
            *status = kFailed;
            return false;
        }
        return true;
    }
    case Kind::Dump:
        out_ << session_.dump().line() << '\n' << std::flush;
        return true;
    case Kind::Quit:
        return false;
    case Kind::Command:
        return programCommand(step, status);
    }
    return true;
}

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

} // namespace hosts

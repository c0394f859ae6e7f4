/*
 * Plays the game inside the driver's process: the constructor launches a session on a data folder
 * of its own and builds the runner last, so a null runner marks a start that failed. send() parses
 * a line into steps, runs them and queues what they print; readLine() takes from that queue and
 * never waits.
 */
#include "InProcessScript.h"

#include "game/app/GameApp.h"
#include "game/app/HostBridge.h"
#include "hosts/gamedump/GameDumpFields.h"
#include "hosts/commands/GameScriptCommands.h"

#include <vector>

InProcessScript::InProcessScript(engine::Size window, const std::string& resources)
    : commands_(gameScriptCommands()), parser_(&commands_) {
    if (!data_.made()) {
        error_ = data_.error();
        return;
    }
    session_ = std::make_unique<hosts::ScriptSession>(
        hosts::ScriptSession::Setup{window, resources, data_.path()},
        hosts::HostedProgram{[] { return std::make_unique<GameApp>(); }, hostClassPath()});
    if (!session_->launched()) {
        error_ = "the game did not launch";
        return;
    }
    addGameDumpFields(session_->dumpSubject());
    runner_ = std::make_unique<hosts::ScriptRunner>(*session_, out_, err_, &commands_);
}

bool InProcessScript::send(const std::string& line) {
    if (!runner_ || session_->director().hasEnded()) {
        return false;
    }
    std::vector<hosts::ScriptStep> steps;
    if (!parser_.addLine(line, steps)) {
        error_ = "line " + std::to_string(parser_.errorLine()) + ": " + parser_.error();
        parser_.forgetError();
        return false;
    }
    if (runner_->run(steps) == hosts::ScriptRunner::kFailed) {
        error_ = err_.str();
        return false;
    }
    std::istringstream printed(out_.str());
    for (std::string text; std::getline(printed, text);) {
        lines_.push_back(text);
    }
    // Without this reset the next send() would queue the same output again.
    out_.str("");
    return true;
}

bool InProcessScript::readLine(std::string* line) {
    // An empty queue means the lines sent so far printed nothing more, not that the session has
    // ended.
    if (lines_.empty()) {
        return false;
    }
    *line = std::move(lines_.front());
    lines_.pop_front();
    return true;
}

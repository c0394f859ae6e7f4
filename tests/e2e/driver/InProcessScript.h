#pragma once

#include "ScriptChannel.h"

#include "engine/files/TemporaryDirectory.h"
#include "hosts/script/ScriptCommands.h"
#include "hosts/script/ScriptParser.h"
#include "hosts/script/ScriptRunner.h"
#include "hosts/script/ScriptSession.h"

#include <deque>
#include <memory>
#include <sstream>
#include <string>

// The game in a script session of this process, read line by line as `tableau script -` reads
// them, with the game's commands and dump fields, its data in a folder of its own: no pipes, and
// no program to start, for drivers that play many deals.
class InProcessScript : public ScriptChannel {
public:
    InProcessScript(engine::Size window, const std::string& resources);

    // False when the session could not start (see error()).
    bool running() const { return session_ && session_->launched(); }
    const std::string& error() const { return error_; }

    bool send(const std::string& line) override;
    bool readLine(std::string* line) override;

private:
    std::string error_;
    engine::TemporaryDirectory data_;
    hosts::ScriptCommands commands_;
    std::unique_ptr<hosts::ScriptSession> session_;
    hosts::ScriptParser parser_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::unique_ptr<hosts::ScriptRunner> runner_;
    std::deque<std::string> lines_;
};

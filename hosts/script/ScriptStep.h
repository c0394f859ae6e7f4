#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <utility>
#include <vector>

namespace hosts {

// One primitive step of a script. The parser turns every command into these: `wait` into a
// count of frames, `tap` and `drag` into their touches and frames.
struct ScriptStep {
    enum class Kind {
        Frames,
        Down,
        Move,
        Up,
        Back,
        Background,
        Foreground,
        Screenshot,
        Dump,
        Quit,
        Command
    };

    Kind kind = Kind::Frames;
    // The script line the step comes from, counting from 1.
    int line = 0;
    // Frames: how many.
    long frames = 0;
    // Down, Move, Up: where, in window points, y up.
    engine::Point point;
    // Screenshot: the PNG file to write.
    std::string file;
    // Command: one of the program's own commands (ScriptCommands) and its arguments.
    std::string command;
    std::vector<std::string> arguments;

    static ScriptStep bare(Kind kind, int line) {
        ScriptStep step;
        step.kind = kind;
        step.line = line;
        return step;
    }
    static ScriptStep frameCount(long count, int line) {
        ScriptStep step = bare(Kind::Frames, line);
        step.frames = count;
        return step;
    }
    static ScriptStep touch(Kind kind, engine::Point point, int line) {
        ScriptStep step = bare(kind, line);
        step.point = point;
        return step;
    }
    static ScriptStep screenshot(std::string file, int line) {
        ScriptStep step = bare(Kind::Screenshot, line);
        step.file = std::move(file);
        return step;
    }

    static ScriptStep programCommand(std::string name, std::vector<std::string> arguments,
                                     int line) {
        ScriptStep step = bare(Kind::Command, line);
        step.command = std::move(name);
        step.arguments = std::move(arguments);
        return step;
    }

    friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

} // namespace hosts

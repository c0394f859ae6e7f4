#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

#include <string>
#include <utility>
#include <vector>

namespace hosts {

// One step of a script. The parser turns every command into a few of these (`wait` into a
// count of frames, `tap` into its touches and frames, a `together` block into one touch
// event), never more than a handful a line, so a script costs memory in proportion to its
// length. A drag stays one step and makes its moves as it runs.
struct ScriptStep {
    enum class Kind {
        Frames,
        Down,
        Move,
        Up,
        Drag,
        Back,
        Background,
        Foreground,
        Screenshot,
        Dump,
        Quit,
        Command
    };

    struct Drag {
        int finger = 0;
        engine::Point from;
        engine::Point to;
        long moves = 0;
        friend bool operator==(const Drag&, const Drag&) = default;
    };

    Kind kind = Kind::Frames;
    // The script line the step comes from, counting from 1.
    int line = 0;
    // Frames: how many.
    long frames = 0;
    // Down, Move, Up: the fingers of one touch event, each once, in window points, y up.
    engine::TouchPoints touches;
    // Drag: a finger down at `from`, `moves` moves one frame each to `to`, up at `to`.
    Drag drag;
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
    static ScriptStep touch(Kind kind, engine::TouchPoints touches, int line) {
        ScriptStep step = bare(kind, line);
        step.touches = std::move(touches);
        return step;
    }
    static ScriptStep touch(Kind kind, engine::Point point, int line, int finger = 0) {
        return touch(kind, engine::TouchPoints{{finger, point}}, line);
    }
    static ScriptStep dragStep(Drag drag, int line) {
        ScriptStep step = bare(Kind::Drag, line);
        step.drag = drag;
        return step;
    }
    static ScriptStep screenshot(std::string file, int line) {
        ScriptStep step = bare(Kind::Screenshot, line);
        step.file = std::move(file);
        return step;
    }

    bool isTouch() const { return kind == Kind::Down || kind == Kind::Move || kind == Kind::Up; }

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

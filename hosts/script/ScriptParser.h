#pragma once

#include "hosts/script/ScriptCommands.h"
#include "hosts/script/ScriptStep.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

// The script language: one command a line, words separated by blanks, `#` starting a comment
// that runs to the end of the line, coordinates in window points with y up.
//
//   frames N                      N frames (0 to kMaxFrames)
//   wait SECONDS                  the frames that fill that time, rounded up
//   down X Y | move X Y | up X Y  one touch event of finger 0
//   tap X Y                       down, one frame, up, one frame
//   drag X1 Y1 X2 Y2 [STEPS]      down, STEPS moves (default 8) one frame each, up
//   finger N COMMAND              the touch command (down, move, up, tap, drag) with finger N
//   together ... end              the down, move or up lines between (all of one kind, each
//                                 finger once) as one touch event
//   back | background | foreground
//   screenshot FILE
//   dump | quit
// and the program's own commands, when it passes them.
// A word of the script as an error message quotes it: at most `limit` bytes (cut on a UTF-8
// character boundary) and "…" after a cut, so that a 10 MB line is not echoed whole.
inline constexpr std::size_t kEchoedWordBytes = 40;
std::string echoed(std::string_view word, std::size_t limit = kEchoedWordBytes);

struct ParsedScript {
    std::vector<ScriptStep> steps;
    // 0 when the whole script was understood; else the first line that was not and why.
    int errorLine = 0;
    std::string error;
};

inline constexpr long kMaxFrames = 1000000;
inline constexpr double kSecondsPerFrame = 1.0 / 60;
inline constexpr long kMaxDragSteps = 10000;
// Fingers 0 to 9, as many as a phone's screen tells apart.
inline constexpr int kMaxFinger = 9;

// Reads a script line by line, as it comes (a whole file, or lines typed one at a time), and
// hands on the steps of each line as soon as they are complete.
class ScriptParser {
public:
    // `commands`: the program's own commands, read after the language's own.
    explicit ScriptParser(const ScriptCommands* commands = nullptr) : commands_(commands) {}

    // Reads the next line (lines count from 1 in the order given) and appends the steps it
    // completes to `steps`: a `together` block's event comes with its `end`. False when the
    // line is wrong (see errorLine and error); the parser then takes no more lines.
    bool addLine(std::string_view line, std::vector<ScriptStep>& steps);
    // False when the script may not end here: a `together` block is still open.
    bool finish();
    // Takes lines again after a wrong one, as if it had not been given: a console skips a
    // wrong line and goes on. An open `together` block stays open.
    void forgetError();

    int errorLine() const { return errorLine_; }
    const std::string& error() const { return error_; }

private:
    bool fail(int line, std::string error);
    std::string addToBlock(std::vector<ScriptStep> steps);

    const ScriptCommands* commands_;
    int line_ = 0;
    int errorLine_ = 0;
    std::string error_;
    // The open `together` block: the line it started on and its one touch event so far.
    struct Block {
        int line = 0;
        std::optional<ScriptStep> event;
    };
    std::optional<Block> block_;
};

ParsedScript parseScript(std::string_view text, const ScriptCommands* commands = nullptr);

} // namespace hosts

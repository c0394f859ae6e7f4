#pragma once

#include "hosts/script/ScriptCommands.h"
#include "hosts/script/ScriptStep.h"

#include <string>
#include <string_view>
#include <vector>

namespace hosts {

// The script language: one command a line, words separated by blanks, `#` starting a comment
// that runs to the end of the line, coordinates in window points with y up.
//
//   frames N                      N frames (0 to kMaxFrames)
//   wait SECONDS                  the frames that fill that time, rounded up
//   down X Y | move X Y | up X Y  one touch (id 0)
//   tap X Y                       down, one frame, up, one frame
//   drag X1 Y1 X2 Y2 [STEPS]      down, STEPS moves (default 8) one frame each, up
//   back | background | foreground
//   screenshot FILE
//   dump | quit
// and the program's own commands, when it passes them.
struct ParsedScript {
    std::vector<ScriptStep> steps;
    // 0 when the whole script was understood; else the first line that was not and why.
    int errorLine = 0;
    std::string error;
};

inline constexpr long kMaxFrames = 1000000;
inline constexpr double kSecondsPerFrame = 1.0 / 60;

ParsedScript parseScript(std::string_view text, const ScriptCommands* commands = nullptr);

} // namespace hosts

// The script language on any text, with the game's own commands, as `tableau script` reads a
// file. Invariants: an accepted script is steps within the language's limits (frames, drag
// moves, fingers each once an event, coordinates), in line order, a handful a line at most, so
// that it costs memory by its length; a refused one names a line of the text and a reason.
#include "FuzzCheck.h"

#include "hosts/commands/GameScriptCommands.h"
#include "hosts/script/ScriptParser.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

namespace {

using Kind = hosts::ScriptStep::Kind;

// A `tap` line is the most: down, a frame, up, a frame.
constexpr std::size_t kMostStepsALine = 4;
constexpr double kMaxCoordinate = 1e6;

bool fair(engine::Point p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= kMaxCoordinate &&
           std::abs(p.y) <= kMaxCoordinate;
}

bool fairFinger(int id) {
    return id >= 0 && id <= hosts::kMaxFinger;
}

void checkStep(const hosts::ScriptStep& step) {
    switch (step.kind) {
    case Kind::Frames:
        FUZZ_CHECK(step.frames >= 1 && step.frames <= hosts::kMaxFrames);
        break;
    case Kind::Down:
    case Kind::Move:
    case Kind::Up: {
        FUZZ_CHECK(!step.touches.empty());
        std::set<int> fingers;
        for (const engine::TouchPoint& touch : step.touches) {
            FUZZ_CHECK(fairFinger(touch.id) && fingers.insert(touch.id).second);
            FUZZ_CHECK(fair(touch.location));
        }
        break;
    }
    case Kind::Drag:
        FUZZ_CHECK(step.drag.moves >= 1 && step.drag.moves <= hosts::kMaxDragSteps);
        FUZZ_CHECK(fairFinger(step.drag.finger) && fair(step.drag.from) && fair(step.drag.to));
        break;
    case Kind::Screenshot:
        FUZZ_CHECK(!step.file.empty());
        break;
    case Kind::Command:
        FUZZ_CHECK(!step.command.empty());
        break;
    default:
        break;
    }
}

int lineCount(std::string_view text) {
    int lines = 0;
    for (std::size_t start = 0; start < text.size(); ++lines) {
        std::size_t end = text.find('\n', start);
        start = end == std::string_view::npos ? text.size() : end + 1;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const hosts::ScriptCommands commands = gameScriptCommands();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const hosts::ParsedScript script = hosts::parseScript(text, &commands);
    const int lines = lineCount(text);
    if (script.errorLine) {
        FUZZ_CHECK(script.errorLine >= 1 && script.errorLine <= lines);
        FUZZ_CHECK(!script.error.empty());
    } else {
        FUZZ_CHECK(script.steps.size() <= kMostStepsALine * static_cast<std::size_t>(lines));
        int line = 1;
        for (const hosts::ScriptStep& step : script.steps) {
            checkStep(step);
            FUZZ_CHECK(step.line >= line && step.line <= lines);
            line = step.line;
        }
    }
    return 0;
}

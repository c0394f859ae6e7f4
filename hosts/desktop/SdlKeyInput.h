#pragma once

#include "engine/input/KeyPress.h"

#include <SDL.h>

#include <optional>

namespace engine {
class Director;
}

namespace hosts {

class SdlTouchInput;

// What a key asks of the window itself rather than of the game.
enum class WindowRequest { None, Close, ToggleFullScreen };

// A computer's keys, mouse wheel and right button on the desktop:
//   Ctrl+Q                 -> the window closes, as by its close button
//   F11, Alt+Enter         -> full screen on or off
//   any other key down     -> the Director's key (Escape and Backspace that no screen takes
//                             are the back key); Alt with any other key is the desktop's
//   a key held down        -> repeats only for the keys that scroll (arrows, Page keys)
//   the wheel, right click -> the Director, at the pointer's place in the picture
// Returns false for every other event; *request says what the window should do.
bool handleKeyEvent(const SDL_Event& event, engine::Director& director,
                    const SdlTouchInput& pointer, WindowRequest* request);

// The game's key for a key-down event, nothing for keys the game has no use for.
std::optional<engine::KeyPress> keyPressOf(const SDL_KeyboardEvent& event);
WindowRequest windowRequestOf(const SDL_KeyboardEvent& event);

} // namespace hosts

/*
 * Sorts SDL key, wheel and right-button events into requests for the window and input for the
 * Director. A key-down is first tried as a window request, and only when it is none is it turned
 * into a key press. The wheel and the right button go through the pointer's mapping, so they act
 * only on the picture. Nothing is kept between events.
 */
#include "hosts/desktop/SdlKeyInput.h"

#include "engine/scene/Director.h"
#include "hosts/desktop/SdlTouchInput.h"

namespace hosts {

namespace {

std::optional<engine::Key> namedKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return engine::Key::Escape;
    case SDLK_BACKSPACE:
        return engine::Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return engine::Key::Enter;
    case SDLK_UP:
        return engine::Key::Up;
    case SDLK_DOWN:
        return engine::Key::Down;
    case SDLK_PAGEUP:
        return engine::Key::PageUp;
    case SDLK_PAGEDOWN:
        return engine::Key::PageDown;
    default:
        return std::nullopt;
    }
}

// The codes of digits, small letters and space equal their ASCII values, so the cast gives the
// character. Shift does not change the code: Shift+A still gives 'a', with the shift flag set
// beside it.
std::optional<char> characterOf(SDL_Keycode code) {
    if ((code >= SDLK_0 && code <= SDLK_9) || (code >= SDLK_a && code <= SDLK_z) ||
        code == SDLK_SPACE) {
        return static_cast<char>(code);
    }
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
        return static_cast<char>('1' + (code - SDLK_KP_1));
    }
    // SDL numbers the keypad from 1 to 9 and puts 0 after them, so 0 cannot be part of the range
    // above.
    if (code == SDLK_KP_0) {
        return '0';
    }
    return std::nullopt;
}

bool scrolls(engine::Key key) {
    return key == engine::Key::Up || key == engine::Key::Down || key == engine::Key::PageUp ||
           key == engine::Key::PageDown;
}

bool isEnter(SDL_Keycode code) {
    return code == SDLK_RETURN || code == SDLK_KP_ENTER;
}

} // namespace

WindowRequest windowRequestOf(const SDL_KeyboardEvent& event) {
    SDL_Keycode code = event.keysym.sym;
    Uint16 mod = event.keysym.mod;
    // Without this, holding F11 would switch full screen back and forth for as long as it is down.
    if (event.repeat) {
        return WindowRequest::None;
    }
    if (code == SDLK_q && (mod & (KMOD_CTRL | KMOD_GUI))) {
        return WindowRequest::Close;
    }
    if (code == SDLK_F11 || (isEnter(code) && (mod & KMOD_ALT))) {
        return WindowRequest::ToggleFullScreen;
    }
    return WindowRequest::None;
}

std::optional<engine::KeyPress> keyPressOf(const SDL_KeyboardEvent& event) {
    if (event.keysym.mod & KMOD_ALT) {
        return std::nullopt;
    }
    engine::KeyPress press;
    press.command = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    press.shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    if (std::optional<engine::Key> key = namedKey(event.keysym.sym)) {
        press.key = *key;
    } else if (std::optional<char> c = characterOf(event.keysym.sym)) {
        press.character = *c;
    } else {
        return std::nullopt;
    }
    if (event.repeat && !scrolls(press.key)) {
        return std::nullopt;
    }
    return press;
}

bool handleKeyEvent(const SDL_Event& event, engine::Director& director,
                    const SdlTouchInput& pointer, WindowRequest* request) {
    *request = WindowRequest::None;
    switch (event.type) {
    case SDL_KEYDOWN:
        *request = windowRequestOf(event.key);
        if (*request == WindowRequest::None) {
            if (std::optional<engine::KeyPress> press = keyPressOf(event.key)) {
                director.keyPressed(*press);
            }
        }
        return true;
    case SDL_MOUSEWHEEL: {
        float steps = event.wheel.preciseY;
        // A flipped wheel reports its steps negated; turning the sign back gives both kinds the
        // same direction.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            steps = -steps;
        }
        // A purely sideways scroll has zero steps and sends nothing, but the event still counts as
        // handled.
        if (auto at = pointer.pictureAt(event.wheel.mouseX, event.wheel.mouseY); at && steps) {
            director.wheelScrolled(*at, steps);
        }
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
        // Other buttons return false, so the caller can offer them to the touch input; so do
        // clicks SDL makes up from fingers.
        if (event.button.button != SDL_BUTTON_RIGHT || event.button.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        if (auto at = pointer.pictureAt(event.button.x, event.button.y)) {
            director.secondaryClick(*at);
        }
        return true;
    default:
        return false;
    }
}

} // namespace hosts

#pragma once

#include <string>
#include <string_view>

namespace engine {

// A key of a computer's keyboard, as a host reports it to the Director: the game reacts to
// these as it does to its buttons, so a phone, which has none, plays the same game.
enum class Key {
    Character, // a letter, a digit or the space bar: `character` says which
    Enter,
    Backspace,
    Escape,
    Up,
    Down,
    PageUp,
    PageDown,
};

struct KeyPress {
    Key key = Key::Character;
    // For Key::Character: '0'-'9', 'a'-'z' (lower case whatever the shift key) or ' '.
    char character = 0;
    // The command modifier held (Ctrl; the Command key on a Mac).
    bool command = false;
    // The shift key held; `is` leaves it out, so only a key that needs it asks for it.
    bool shift = false;

    static KeyPress of(char c, bool command = false) { return {Key::Character, c, command}; }
    static KeyPress of(Key key) { return {key, 0, false}; }
    bool is(char c, bool withCommand = false) const {
        return key == Key::Character && character == c && command == withCommand;
    }
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// A readable name for the log: "a", "ctrl+z", "ctrl+shift+z", "space", "enter", "page-down".
std::string keyName(const KeyPress& press);
// The reverse of keyName, for scripts; false for a name that is not a key.
bool parseKeyName(std::string_view name, KeyPress* press);

} // namespace engine

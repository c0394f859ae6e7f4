/*
 * Turns key presses into names and names back into key presses. Both directions use the same
 * prefixes and the same table, so a key added to namedKeys is written and read alike.
 */
#include "engine/input/KeyPress.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view commandPrefix = "ctrl+";
constexpr std::string_view shiftPrefix = "shift+";

constexpr std::array<std::pair<Key, std::string_view>, 7> namedKeys{{
    {Key::Enter, "enter"},
    {Key::Backspace, "backspace"},
    {Key::Escape, "escape"},
    {Key::Up, "up"},
    {Key::Down, "down"},
    {Key::PageUp, "page-up"},
    {Key::PageDown, "page-down"},
}};

bool isCharacterKey(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == ' ';
}

} // namespace

std::string keyName(const KeyPress& press) {
    // The order is fixed, ctrl before shift, and parseKeyName strips the prefixes in that order:
    // "shift+ctrl+z" is left as "ctrl+z" there and refused.
    std::string name = press.command ? std::string(commandPrefix) : std::string();
    if (press.shift) {
        name += shiftPrefix;
    }
    if (press.key == Key::Character) {
        return name +
               (press.character == ' ' ? std::string("space") : std::string(1, press.character));
    }
    for (const auto& [key, text] : namedKeys) {
        if (key == press.key) {
            return name + std::string(text);
        }
    }
    return name + "?";
}

bool parseKeyName(std::string_view name, KeyPress* press) {
    // Filled apart from *press, which stays untouched when the name is refused.
    KeyPress parsed;
    if (name.starts_with(commandPrefix)) {
        parsed.command = true;
        name.remove_prefix(commandPrefix.size());
    }
    if (name.starts_with(shiftPrefix)) {
        parsed.shift = true;
        name.remove_prefix(shiftPrefix.size());
    }
    // Swaps the word for the character it names, so the space bar passes the one-character test
    // below like a letter does.
    if (name == "space") {
        name = " ";
    }
    if (name.size() == 1 && isCharacterKey(name.front())) {
        parsed.character = name.front();
        *press = parsed;
        return true;
    }
    // Whatever is left must match a table entry in full. "ctrl+page-up" arrives here as "page-up"
    // with command already set.
    for (const auto& [key, text] : namedKeys) {
        if (text == name) {
            parsed.key = key;
            *press = parsed;
            return true;
        }
    }
    return false;
}

} // namespace engine

// The deal selection's keys, each pressing its button: a digit its keypad button, Backspace
// Clear, Enter Start. A disabled button (Start with no number) takes its key and does nothing.
#include "game/screens/PWKSelectGameLayer.h"

#include "engine/base/Log.h"

bool PWKSelectGameLayer::keyPressed(const engine::KeyPress& press) {
    if (press.command) {
        return false;
    }
    engine::MenuItemImage* button = nullptr;
    if (press.key == engine::Key::Character && press.character >= '0' && press.character <= '9') {
        button = getdigitButton(press.character - '0');
    } else if (press.key == engine::Key::Backspace) {
        button = clearButton.get();
    } else if (press.key == engine::Key::Enter) {
        button = startButton.get();
    }
    if (!button) {
        return false;
    }
    if (button->isEnabled() && button->isVisible()) {
        button->activate();
    } else {
        engine::Log::info("deal selection: a key for a button that cannot be pressed now");
    }
    return true;
}

/*
 * Turns touches into presses of the menu's child buttons. touchBegan claims one touch and holds
 * the button under it, moves press or release that button, and the end of the touch activates it
 * if the point is still inside. The held button and the touch id are set and cleared together, and
 * while they are set other touches are refused or ignored.
 */
#include "engine/ui/Menu.h"

#include "engine/scene/Director.h"

namespace engine {

Menu::Menu() {
    setTouchEnabled(true);
    setPosition(0, 0);
}

Menu::Menu(std::initializer_list<RefPtr<MenuItemImage>> items) : Menu() {
    for (const auto& item : items) {
        addItem(item);
    }
}

RefPtr<Menu> Menu::create(std::initializer_list<RefPtr<MenuItemImage>> items) {
    return makeRef<Menu>(items);
}

void Menu::addItem(RefPtr<MenuItemImage> item, int z, int tag) {
    if (item) {
        addChild(std::move(item), z, tag);
    }
}

void Menu::registerWithTouchDispatcher() {
    if (Director* director = Director::current()) {
        director->touchDispatcher().addTargeted(this, this, kTouchPriority, true);
    }
}

bool Menu::canTakeTouches() const {
    if (!isRunning()) {
        return false;
    }
    // Visibility is a flag of each node, so a hidden ancestor has to be looked for all the way up.
    for (const Node* n = this; n != nullptr; n = n->parent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

// The topmost (last drawn) enabled, visible button under the point.
MenuItemImage* Menu::itemAt(Point world) const {
    const auto& items = children();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(Touch& touch) {
    if (tracked_ || !canTakeTouches()) {
        return false;
    }
    MenuItemImage* item = itemAt(touch.location);
    if (item == nullptr) {
        return false;
    }
    tracked_ = RefPtr<MenuItemImage>(item);
    trackedTouch_ = touch.id;
    item->setPressed(true);
    return true;
}

void Menu::touchMoved(Touch& touch) {
    if (!tracked_ || touch.id != trackedTouch_) {
        return;
    }
    // The button may have been removed from the menu during the touch; the reference keeps it
    // alive, but it no longer counts as pressed.
    tracked_->setPressed(tracked_->parent() == this &&
                         tracked_->containsWorldPoint(touch.location));
}

void Menu::touchEnded(Touch& touch) {
    if (!tracked_ || touch.id != trackedTouch_) {
        return;
    }
    // activate() may release the last outside references to the menu or the button, so both are
    // held until it returns.
    RefPtr<Menu> keepMenu(referenceCount() > 0 ? this : nullptr);
    RefPtr<MenuItemImage> item = tracked_;
    bool inside = item->parent() == this && item->containsWorldPoint(touch.location);
    // Cleared before activate(), so that code it runs finds no press in progress.
    dropPress();
    if (inside) {
        item->activate();
    }
}

void Menu::touchCancelled(Touch& touch) {
    if (tracked_ && touch.id == trackedTouch_) {
        dropPress();
    }
}

void Menu::onExit() {
    // A press left behind would make touchBegan refuse every touch once the menu is shown again.
    dropPress();
    Layer::onExit();
}

void Menu::dropPress() {
    if (tracked_) {
        tracked_->setPressed(false);
    }
    tracked_.reset();
    trackedTouch_ = -1;
}

} // namespace engine

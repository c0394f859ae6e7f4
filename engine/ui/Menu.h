#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemImage.h"

#include <initializer_list>

namespace engine {

// A layer of buttons that takes single touches at priority -128, before the layers of the
// screen, and swallows exactly the touches it claims: those that begin on an enabled,
// visible button. Every other touch passes through to the handlers below.
// Placed by its lower-left corner, at (0, 0) unless moved.
//
// One press, touch by touch (one tracked touch at a time; others are not claimed meanwhile):
//   began on an enabled button   -> claimed; the button shows its selected picture
//   began anywhere else          -> not claimed (passes through)
//   moved off the button         -> normal picture again
//   moved back onto it           -> selected picture again
//   ended on the button          -> normal picture, then the handler, once
//   ended off it, or cancelled   -> normal picture; no handler
// A button disabled, or taken out of the menu, while pressed is released without its handler. The
// handler may remove the menu or replace the scene: the menu and the button stay alive until it
// returns.
class Menu : public Layer {
public:
    Menu();
    explicit Menu(std::initializer_list<RefPtr<MenuItemImage>> items);
    static RefPtr<Menu> create(std::initializer_list<RefPtr<MenuItemImage>> items = {});

    void addItem(RefPtr<MenuItemImage> item, int z = 0, int tag = kNoTag);

    static constexpr int kTouchPriority = -128;
    void registerWithTouchDispatcher() override;

    bool touchBegan(Touch& touch) override;
    void touchMoved(Touch& touch) override;
    void touchEnded(Touch& touch) override;
    void touchCancelled(Touch& touch) override;
    void onExit() override;

private:
    MenuItemImage* itemAt(Point world) const;
    bool canTakeTouches() const;
    void dropPress();

    RefPtr<MenuItemImage> tracked_;
    int trackedTouch_ = -1;
};

} // namespace engine

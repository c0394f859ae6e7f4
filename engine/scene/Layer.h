#pragma once

#include "engine/input/KeyPress.h"
#include "engine/input/TouchDelegates.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-window node that can take touches and the back key. It is placed by its lower-left
// corner unless told to place itself by its anchor point (setIgnoresAnchorForPosition(false)).
class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate {
public:
    Layer();
    ~Layer() override;

    // A layer of the window's size takes the new size (fitToWindow), then its children are
    // told. A screen that builds its children from the window's size overrides it: it fits
    // itself to the window and builds them again.
    void windowResized(Size previous) override;
    void fitToWindow(Size previous);

    // While enabled and running, the layer takes touches as it registered for them.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Default: the touch-set handler at priority 0. Overrides register a single-touch
    // handler instead (touchDispatcher().addTargeted(this, this, priority, swallows)).
    virtual void registerWithTouchDispatcher();

    // The device's back key goes to the running scene's layers that enabled it.
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }
    bool isBackKeyEnabled() const { return backKeyEnabled_; }
    virtual void backKeyPressed() {}

    // A computer's keys, mouse wheel and secondary button go to the running scene's layers
    // that enabled them, topmost-drawn first, until one takes the event by returning true.
    // Escape and Backspace that no layer takes are the back key.
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
    bool isKeysEnabled() const { return keysEnabled_; }
    virtual bool keyPressed(const KeyPress&) { return false; }
    // `steps` > 0 when the wheel turns away from the user: towards the top of what scrolls.
    virtual bool wheelScrolled(Point /*at*/, float /*steps*/) { return false; }
    virtual bool secondaryClicked(Point /*at*/) { return false; }

    void onEnter() override;
    void onExit() override;

private:
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
    bool keysEnabled_ = false;
};

} // namespace engine

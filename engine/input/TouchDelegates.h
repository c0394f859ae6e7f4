#pragma once

#include "engine/input/Touch.h"

#include <vector>

namespace engine {

// A handler of single tracked touches. touchBegan claims the touch by returning true; only a
// claimant sees its moves, end or cancel.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool touchBegan(Touch&) { return false; }
    virtual void touchMoved(Touch&) {}
    virtual void touchEnded(Touch&) {}
    virtual void touchCancelled(Touch&) {}
};

using TouchSet = std::vector<Touch*>;

// A handler of touch sets: every touch that no swallowing claimant took.
class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const TouchSet&) {}
    virtual void touchesMoved(const TouchSet&) {}
    virtual void touchesEnded(const TouchSet&) {}
    virtual void touchesCancelled(const TouchSet&) {}
};

} // namespace engine

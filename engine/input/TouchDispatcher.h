#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegates.h"

#include <vector>

namespace engine {

class RefCounted;

// Routes touches. Each new touch is offered to the single-touch handlers in priority order
// (lower first; equal priorities in order of registration). A handler that claims a touch
// and swallows it hides it from the later handlers and from the set handlers; what no
// swallowing claimant took goes to the set handlers. Handlers may be added or removed, and
// scenes replaced, from inside a handler: dispatch works on a stable copy and keeps each
// handler alive while it is called.
class TouchDispatcher {
public:
    // `owner` is the counted object behind the delegate (a Layer), kept alive during dispatch.
    void addTargeted(TargetedTouchDelegate* delegate, RefCounted* owner, int priority,
                     bool swallows);
    void addStandard(StandardTouchDelegate* delegate, RefCounted* owner, int priority = 0);
    void remove(const void* delegate);
    void removeAll();

    // From the hosts, in window points.
    void touchBegan(int id, Point location);
    void touchMoved(int id, Point location);
    void touchEnded(int id, Point location);
    void touchCancelled(int id, Point location);
};

} // namespace engine

#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegates.h"

#include <map>
#include <memory>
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

    // Touches down now.
    std::size_t activeTouchCount() const { return touches_.size(); }

private:
    struct Targeted {
        TargetedTouchDelegate* delegate;
        RefCounted* owner;
        int priority;
        bool swallows;
        bool removed = false;
        std::vector<int> claims; // ids of the touches it claimed and still tracks
    };
    struct Standard {
        StandardTouchDelegate* delegate;
        RefCounted* owner;
        int priority;
        bool removed = false;
    };
    struct Down {
        Touch touch;
        bool swallowed = false; // taken at its start by a swallowing claimant
    };
    enum class Phase { Began, Moved, Ended, Cancelled };

    void toClaimants(Touch& touch, Phase phase, bool forget);
    void toStandard(Touch& touch, Phase phase);
    void finish(int id, Point location, Phase phase);

    // Each list is sorted by priority, equal priorities in order of registration.
    std::vector<std::shared_ptr<Targeted>> targeted_;
    std::vector<std::shared_ptr<Standard>> standard_;
    std::map<int, Down> touches_;
};

} // namespace engine

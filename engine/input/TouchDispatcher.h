#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegates.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class RefCounted;

// Routes touch events. A host reports each event of the screen with every finger that changed
// in it, as a phone does (two fingers that move at once are one event of two touches).
//
// 1. Each touch of an event, in the event's order, is offered to the single-touch handlers in
//    priority order (lower first; equal priorities in order of registration): a new touch to
//    every handler until one that claims it swallows it, a move, end or cancel to the
//    handlers that claimed the touch at its start.
// 2. Then the event's touches that no swallowing claimant took go to each set handler as one
//    set, so a set handler sees an event of two fingers once, with both.
//
// Handlers may be added or removed, and scenes replaced, from inside a handler: dispatch works
// on a stable copy and keeps each handler alive while it is called.
class TouchDispatcher {
public:
    // `owner` is the counted object behind the delegate (a Layer), kept alive during dispatch.
    void addTargeted(TargetedTouchDelegate* delegate, RefCounted* owner, int priority,
                     bool swallows);
    void addStandard(StandardTouchDelegate* delegate, RefCounted* owner, int priority = 0);
    void remove(const void* delegate);
    void removeAll();

    // From the hosts, in window points: one event each. A finger named twice in one event
    // counts once, where it was named last. Moves, ends and cancels of fingers that are not
    // down are left out; a began for a finger still down cancels the old touch first.
    void touchesBegan(const TouchPoints& points);
    void touchesMoved(const TouchPoints& points);
    void touchesEnded(const TouchPoints& points);
    void touchesCancelled(const TouchPoints& points);

    // An event of one finger.
    void touchBegan(int id, Point location) { touchesBegan({{id, location}}); }
    void touchMoved(int id, Point location) { touchesMoved({{id, location}}); }
    void touchEnded(int id, Point location) { touchesEnded({{id, location}}); }
    void touchCancelled(int id, Point location) { touchesCancelled({{id, location}}); }

    // Cancels every touch down, where it last was, as a phone does when the program leaves the
    // screen.
    void cancelAll();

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

    bool offerToTargeted(const Touch& touch);
    void toClaimants(Touch& touch, Phase phase, bool forget);
    void toStandard(std::vector<Touch>& touches, Phase phase);
    void finish(const TouchPoints& points, Phase phase);

    // Each list is sorted by priority, equal priorities in order of registration.
    std::vector<std::shared_ptr<Targeted>> targeted_;
    std::vector<std::shared_ptr<Standard>> standard_;
    std::map<int, Down> touches_;
};

} // namespace engine

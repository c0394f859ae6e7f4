/*
 * Keeps the fingers that are down in touches_ and the handlers in two lists sorted by priority,
 * and carries each event from the host to them. A new touch is recorded, offered to the targeted
 * handlers, then gathered for the standard ones unless it was swallowed; the swallowed flag and
 * the claims decide who hears of it afterwards. Ends and cancels both pass through finish, which
 * forgets the finger. Handlers may call back into the dispatcher, so the loops run on copies of
 * the lists and each entry's removed flag tells them whom to skip.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

#include <algorithm>
#include <iostream>

namespace engine {

namespace {

// Holds the owner of a handler while it is called, so a handler may drop its own layer. An
// object that no RefPtr owns yet is left alone: counting it here would destroy it.
RefPtr<RefCounted> keepAlive(RefCounted* owner) {
    return owner && owner->referenceCount() > 0 ? RefPtr<RefCounted>(owner) : nullptr;
}

template <typename E>
void insertByPriority(std::vector<std::shared_ptr<E>>& list, std::shared_ptr<E> e) {
    // upper_bound finds the place after all equal priorities, which keeps registration order: a
    // new 0 put into 0, 0, 5 lands at index 2.
    auto at = std::upper_bound(list.begin(), list.end(), e->priority,
                               [](int p, const std::shared_ptr<E>& x) { return p < x->priority; });
    list.insert(at, std::move(e));
}

template <typename E> void removeMatching(std::vector<std::shared_ptr<E>>& list, const void* who) {
    std::erase_if(list, [who](const std::shared_ptr<E>& e) {
        // Both addresses are tested because the delegate can be a base part of the owner at
        // another address, so a caller may pass either one.
        bool match = static_cast<const void*>(e->delegate) == who ||
                     static_cast<const void*>(e->owner) == who;
        if (match) {
            // A dispatch under way may still hold this entry in its copy of the list; the flag
            // stops it from calling a handler that may be gone.
            e->removed = true;
        }
        return match;
    });
}

// The event's fingers, each once: in the place it was first named, where it was named last.
// A host should never name a finger twice; when one does, it says so.
TouchPoints distinctFingers(const TouchPoints& points) {
    TouchPoints distinct;
    for (const TouchPoint& point : points) {
        auto same = std::find_if(distinct.begin(), distinct.end(),
                                 [&](const TouchPoint& p) { return p.id == point.id; });
        if (same == distinct.end()) {
            distinct.push_back(point);
            continue;
        }
        std::cerr << "tableau: a touch event names finger " << point.id
                  << " twice; its last place is taken\n";
        same->location = point.location;
    }
    return distinct;
}

} // namespace

void TouchDispatcher::addTargeted(TargetedTouchDelegate* delegate, RefCounted* owner, int priority,
                                  bool swallows) {
    if (!delegate) {
        return;
    }
    // Adding a delegate again replaces its entry, so it is not called twice. The new entry starts
    // without claims, and touches claimed through the old one no longer reach it.
    removeMatching(targeted_, delegate);
    insertByPriority(targeted_, std::make_shared<Targeted>(
                                    Targeted{delegate, owner, priority, swallows, false, {}}));
}

void TouchDispatcher::addStandard(StandardTouchDelegate* delegate, RefCounted* owner,
                                  int priority) {
    if (!delegate) {
        return;
    }
    removeMatching(standard_, delegate);
    insertByPriority(standard_,
                     std::make_shared<Standard>(Standard{delegate, owner, priority, false}));
}

void TouchDispatcher::remove(const void* delegate) {
    if (delegate) {
        removeMatching(targeted_, delegate);
        removeMatching(standard_, delegate);
    }
}

void TouchDispatcher::removeAll() {
    // Entries are marked before the lists are cleared, as a running dispatch reaches them through
    // its own copy.
    for (auto& e : targeted_) {
        e->removed = true;
    }
    for (auto& e : standard_) {
        e->removed = true;
    }
    targeted_.clear();
    standard_.clear();
    // Fingers still on the screen become unknown, so their later moves and ends are ignored until
    // they begin again.
    touches_.clear();
}

void TouchDispatcher::touchesBegan(const TouchPoints& points) {
    TouchPoints fresh = distinctFingers(points);
    // Ends that never came: close those touches for whoever tracks them before reusing the ids.
    TouchPoints stale;
    for (const TouchPoint& point : fresh) {
        auto down = touches_.find(point.id);
        if (down != touches_.end()) {
            // The old touch is closed where it last was, not where the new one starts.
            stale.push_back({point.id, down->second.touch.location});
        }
    }
    // This must come before the new touches are stored: finish looks fingers up by id and would
    // otherwise cancel the new ones.
    if (!stale.empty()) {
        finish(stale, Phase::Cancelled);
    }
    std::vector<Touch> forSets;
    for (const TouchPoint& point : fresh) {
        Touch touch{point.id, point.location, point.location, point.location};
        // Stored before any handler runs, so a handler that calls cancelAll reaches this touch as
        // well.
        touches_[point.id] = Down{touch, false};
        bool swallowed = offerToTargeted(touch);
        auto down = touches_.find(point.id); // a handler may have cleared the dispatcher
        if (down != touches_.end()) {
            down->second.swallowed = swallowed;
        }
        if (!swallowed) {
            forSets.push_back(touch);
        }
    }
    toStandard(forSets, Phase::Began);
}

bool TouchDispatcher::offerToTargeted(const Touch& began) {
    // Copying the shared pointers keeps the loop valid when a handler changes the list. One added
    // meanwhile is not offered this touch.
    std::vector<std::shared_ptr<Targeted>> copy = targeted_;
    for (const auto& e : copy) {
        if (e->removed) {
            continue;
        }
        RefPtr<RefCounted> keep = keepAlive(e->owner);
        // Each handler gets its own copy, so what one changes in it does not reach the next.
        Touch touch = began;
        if (!e->delegate->touchBegan(touch)) {
            continue;
        }
        // A handler that removed itself while claiming tracks nothing, yet its claim still
        // swallows the touch below.
        if (!e->removed) {
            e->claims.push_back(began.id);
        }
        // A claimant that does not swallow lets the offer go on, so several handlers can track one
        // finger and the standard handlers still see it.
        if (e->swallows) {
            return true;
        }
    }
    return false;
}

void TouchDispatcher::touchesMoved(const TouchPoints& points) {
    std::vector<Touch> forSets;
    for (const TouchPoint& point : distinctFingers(points)) {
        auto down = touches_.find(point.id);
        if (down == touches_.end()) {
            continue; // never began here
        }
        Touch& stored = down->second.touch;
        // The old location must be saved before it is overwritten. A touch begun at x 10 and moved
        // to 12, then 15, reports previous 12 and location 15, while startLocation stays 10.
        stored.previousLocation = stored.location;
        stored.location = point.location;
        // The touch and its flag are copied out before any handler is called, since a handler may
        // erase the map entry they live in.
        Touch touch = stored;
        bool swallowed = down->second.swallowed;
        toClaimants(touch, Phase::Moved, false);
        if (!swallowed) {
            forSets.push_back(touch);
        }
    }
    toStandard(forSets, Phase::Moved);
}

void TouchDispatcher::touchesEnded(const TouchPoints& points) {
    finish(points, Phase::Ended);
}

void TouchDispatcher::touchesCancelled(const TouchPoints& points) {
    finish(points, Phase::Cancelled);
}

void TouchDispatcher::cancelAll() {
    // Gathered into a separate list first, because finish erases from touches_ as it goes.
    TouchPoints down;
    for (const auto& [id, entry] : touches_) {
        down.push_back({id, entry.touch.location});
    }
    finish(down, Phase::Cancelled);
}

void TouchDispatcher::finish(const TouchPoints& points, Phase phase) {
    std::vector<Touch> forSets;
    for (const TouchPoint& point : distinctFingers(points)) {
        auto down = touches_.find(point.id);
        if (down == touches_.end()) {
            continue;
        }
        Touch touch = down->second.touch;
        touch.previousLocation = touch.location;
        touch.location = point.location;
        bool swallowed = down->second.swallowed;
        // Erased before the handlers hear of it, so a handler that calls cancelAll does not end
        // the same touch twice, and activeTouchCount no longer counts it.
        touches_.erase(down);
        toClaimants(touch, phase, true);
        if (!swallowed) {
            forSets.push_back(touch);
        }
    }
    toStandard(forSets, phase);
}

void TouchDispatcher::toClaimants(Touch& touch, Phase phase, bool forget) {
    std::vector<std::shared_ptr<Targeted>> copy = targeted_;
    for (const auto& e : copy) {
        // The copy shares its entries with the live list, so claims dropped by an earlier handler
        // in this loop are seen here.
        auto claim = std::find(e->claims.begin(), e->claims.end(), touch.id);
        if (e->removed || claim == e->claims.end()) {
            continue;
        }
        // The claim goes before the call, while the iterator is still valid. Without this, a later
        // touch with the same id would reach a handler that never claimed it.
        if (forget) {
            e->claims.erase(claim);
        }
        RefPtr<RefCounted> keep = keepAlive(e->owner);
        switch (phase) {
        case Phase::Moved:
            e->delegate->touchMoved(touch);
            break;
        case Phase::Ended:
            e->delegate->touchEnded(touch);
            break;
        case Phase::Cancelled:
            e->delegate->touchCancelled(touch);
            break;
        // New touches go through offerToTargeted, so this phase does not arrive here.
        case Phase::Began:
            break;
        }
    }
}

void TouchDispatcher::toStandard(std::vector<Touch>& touches, Phase phase) {
    // When every touch was swallowed or unknown, the standard handlers are not called with an
    // empty set.
    if (touches.empty()) {
        return;
    }
    TouchSet set;
    for (Touch& touch : touches) {
        // The pointers lead into the caller's vector, so the set is good only during this
        // dispatch. All handlers share these touches, and a change made by one is seen by the
        // next.
        set.push_back(&touch);
    }
    std::vector<std::shared_ptr<Standard>> copy = standard_;
    for (const auto& e : copy) {
        if (e->removed) {
            continue;
        }
        RefPtr<RefCounted> keep = keepAlive(e->owner);
        switch (phase) {
        case Phase::Began:
            e->delegate->touchesBegan(set);
            break;
        case Phase::Moved:
            e->delegate->touchesMoved(set);
            break;
        case Phase::Ended:
            e->delegate->touchesEnded(set);
            break;
        case Phase::Cancelled:
            e->delegate->touchesCancelled(set);
            break;
        }
    }
}

} // namespace engine

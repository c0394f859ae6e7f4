#include "engine/input/TouchDispatcher.h"

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

#include <algorithm>

namespace engine {

namespace {

// Holds the owner of a handler while it is called, so a handler may drop its own layer. An
// object that no RefPtr owns yet is left alone: counting it here would destroy it.
RefPtr<RefCounted> keepAlive(RefCounted* owner) {
    return owner && owner->referenceCount() > 0 ? RefPtr<RefCounted>(owner) : nullptr;
}

template <typename E>
void insertByPriority(std::vector<std::shared_ptr<E>>& list, std::shared_ptr<E> e) {
    auto at = std::upper_bound(list.begin(), list.end(), e->priority,
                               [](int p, const std::shared_ptr<E>& x) { return p < x->priority; });
    list.insert(at, std::move(e));
}

template <typename E> void removeMatching(std::vector<std::shared_ptr<E>>& list, const void* who) {
    std::erase_if(list, [who](const std::shared_ptr<E>& e) {
        bool match = static_cast<const void*>(e->delegate) == who ||
                     static_cast<const void*>(e->owner) == who;
        if (match) {
            e->removed = true;
        }
        return match;
    });
}

} // namespace

void TouchDispatcher::addTargeted(TargetedTouchDelegate* delegate, RefCounted* owner,
                                  int priority, bool swallows) {
    if (!delegate) {
        return;
    }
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
    for (auto& e : targeted_) {
        e->removed = true;
    }
    for (auto& e : standard_) {
        e->removed = true;
    }
    targeted_.clear();
    standard_.clear();
    touches_.clear();
}

void TouchDispatcher::touchBegan(int id, Point location) {
    if (touches_.count(id)) {
        // Its end never came: close it for those that track it before reusing the id.
        finish(id, touches_[id].touch.location, Phase::Cancelled);
    }
    Touch touch{id, location, location, location};
    touches_[id] = Down{touch, false};
    bool swallowed = false;
    std::vector<std::shared_ptr<Targeted>> copy = targeted_;
    for (const auto& e : copy) {
        if (e->removed) {
            continue;
        }
        RefPtr<RefCounted> keep = keepAlive(e->owner);
        if (!e->delegate->touchBegan(touch)) {
            continue;
        }
        if (!e->removed) {
            e->claims.push_back(id);
        }
        if (e->swallows) {
            swallowed = true;
            break;
        }
    }
    auto it = touches_.find(id);
    if (it != touches_.end()) {
        it->second.swallowed = swallowed;
    }
    if (!swallowed) {
        toStandard(touch, Phase::Began);
    }
}

void TouchDispatcher::touchMoved(int id, Point location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        return; // never began here
    }
    Touch& stored = it->second.touch;
    stored.previousLocation = stored.location;
    stored.location = location;
    Touch touch = stored;
    bool swallowed = it->second.swallowed;
    toClaimants(touch, Phase::Moved, false);
    if (!swallowed) {
        toStandard(touch, Phase::Moved);
    }
}

void TouchDispatcher::touchEnded(int id, Point location) { finish(id, location, Phase::Ended); }

void TouchDispatcher::touchCancelled(int id, Point location) {
    finish(id, location, Phase::Cancelled);
}

void TouchDispatcher::finish(int id, Point location, Phase phase) {
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        return;
    }
    Touch touch = it->second.touch;
    touch.previousLocation = touch.location;
    touch.location = location;
    bool swallowed = it->second.swallowed;
    touches_.erase(it);
    toClaimants(touch, phase, true);
    if (!swallowed) {
        toStandard(touch, phase);
    }
}

void TouchDispatcher::toClaimants(Touch& touch, Phase phase, bool forget) {
    std::vector<std::shared_ptr<Targeted>> copy = targeted_;
    for (const auto& e : copy) {
        auto claim = std::find(e->claims.begin(), e->claims.end(), touch.id);
        if (e->removed || claim == e->claims.end()) {
            continue;
        }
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
        case Phase::Began:
            break;
        }
    }
}

void TouchDispatcher::toStandard(Touch& touch, Phase phase) {
    TouchSet set{&touch};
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

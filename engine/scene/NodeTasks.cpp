#include "engine/scene/NodeTasks.h"

#include <algorithm>
#include <limits>

namespace engine {

void NodeTasks::addAction(RefPtr<Action> action, std::uint64_t since) {
    actions_.push_back({std::move(action), since, false});
}

void NodeTasks::startPending(Node* target) {
    // Index loop: a start may run actions on this node.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!actions_[i].started) {
            actions_[i].started = true;
            RefPtr<Action> keep = actions_[i].action;
            keep->startWithTarget(target);
        }
    }
}

std::vector<NodeTasks::Entry>::iterator NodeTasks::find(const Action* action) {
    return std::find_if(actions_.begin(), actions_.end(),
                        [action](const Entry& e) { return e.action.get() == action; });
}

void NodeTasks::stopAction(const Action* action) {
    auto it = find(action);
    if (it == actions_.end()) {
        return;
    }
    RefPtr<Action> keep = it->action;
    bool started = it->started;
    actions_.erase(it);
    if (started) {
        keep->stop();
    }
}

void NodeTasks::stopActionByTag(int tag) {
    if (Action* a = actionByTag(tag)) {
        stopAction(a);
    }
}

void NodeTasks::stopAllActions() {
    std::vector<Entry> old = std::move(actions_);
    actions_.clear();
    for (Entry& e : old) {
        if (e.started) {
            e.action->stop();
        }
    }
}

Action* NodeTasks::actionByTag(int tag) const {
    for (const Entry& e : actions_) {
        if (e.action->tag() == tag) {
            return e.action.get();
        }
    }
    return nullptr;
}

std::size_t NodeTasks::actionCount() const {
    return actions_.size();
}

void NodeTasks::schedule(const std::string& key, Node::Timer timer, float interval,
                         std::uint64_t since) {
    auto slot = std::make_shared<NodeTimer>();
    slot->key = key;
    slot->callback = std::move(timer);
    slot->interval = interval;
    slot->since = since;
    for (auto& t : timers_) {
        if (t->key == key) {
            // A new slot rather than a new callback in the old one: the old callback may be
            // the one running now.
            slot->elapsed = t->elapsed;
            slot->rest = t->rest;
            t->live = false;
            t = std::move(slot);
            return;
        }
    }
    timers_.push_back(std::move(slot));
}

void NodeTasks::unschedule(const std::string& key) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&key](const auto& t) { return t->key == key; });
    if (it != timers_.end()) {
        (*it)->live = false;
        timers_.erase(it);
    }
}

void NodeTasks::unscheduleAll() {
    for (auto& t : timers_) {
        t->live = false;
    }
    timers_.clear();
}

bool NodeTasks::isScheduled(const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&key](const auto& t) { return t->key == key; });
}

void NodeTasks::setTimerRest(const std::string& key, std::function<double()> secondsOfRest) {
    for (const auto& t : timers_) {
        if (t->key == key) {
            t->rest = std::move(secondsOfRest);
            return;
        }
    }
}

double NodeTasks::secondsUntilDue(double frameInterval) const {
    if (!actions_.empty()) {
        return 0;
    }
    double due = std::numeric_limits<double>::infinity();
    for (const auto& t : timers_) {
        if (t->interval <= frameInterval + kSameInterval) {
            due = std::min(due, t->rest ? std::max(0.0, t->rest()) : 0.0);
        } else {
            due = std::min(due, std::max(0.0, t->interval - t->elapsed));
        }
    }
    return due;
}

void NodeTasks::stepActions(float dt, std::uint64_t serial, std::vector<RefPtr<Action>>& scratch) {
    scratch.clear();
    for (const Entry& e : actions_) {
        if (e.started && e.since < serial) {
            scratch.push_back(e.action);
        }
    }
    for (const RefPtr<Action>& action : scratch) {
        auto entry = find(action.get());
        if (entry == actions_.end() || !entry->started || entry->since >= serial) {
            continue; // stopped by an earlier one, perhaps run again and so new
        }
        action->step(dt);
        if (action->isDone()) {
            auto it = find(action.get());
            if (it != actions_.end()) {
                actions_.erase(it);
                action->stop();
            }
        }
    }
    scratch.clear();
}

void NodeTasks::fireTimers(double dt, double frameInterval, std::uint64_t serial,
                           std::vector<std::shared_ptr<NodeTimer>>& scratch) {
    scratch.clear();
    for (const auto& t : timers_) {
        if (t->since < serial) {
            scratch.push_back(t);
        }
    }
    for (const auto& t : scratch) {
        if (t->live) {
            fire(*t, dt, frameInterval);
        }
    }
    scratch.clear();
}

// A timer no longer than the frame interval fires on every frame, however the host's measured
// frames vary around it. A longer one fires on the frame nearest its due time, and that time
// then moves on by exactly one interval (it may already lie behind), so its rate holds even
// when the interval is not a whole number of frames. After a host's rest a frame may be long;
// the next one is then at most about an interval away, so a timer fires at most half an
// interval early.
void NodeTasks::fire(NodeTimer& t, double dt, double frameInterval) {
    t.elapsed += dt;
    if (t.interval <= frameInterval + kSameInterval) {
        float passed = static_cast<float>(t.elapsed);
        t.elapsed = 0;
        t.callback(passed);
        return;
    }
    if (t.elapsed < t.interval - std::min(dt, frameInterval) / 2) {
        return;
    }
    float passed = static_cast<float>(t.elapsed);
    t.elapsed -= t.interval;
    if (t.elapsed >= t.interval) {
        t.elapsed = 0; // a long stall fires once, not many times
    }
    t.callback(passed);
}

} // namespace engine

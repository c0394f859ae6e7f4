#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One interval timer of a node. Shared with the Scheduler's walk, so a timer that unschedules
// or replaces itself while it fires stays alive until it returns.
struct NodeTimer {
    std::string key;
    Node::Timer callback;
    float interval = 0;
    double elapsed = 0;
    std::uint64_t since = 0; // fires only in updates after this serial
    // For a timer that fires on every frame, how long it has nothing to do; empty for none.
    std::function<double()> rest;
    bool live = true;
};

// The actions and timers a node owns, whether or not it is running.
class NodeTasks {
public:
    bool empty() const { return actions_.empty() && timers_.empty(); }

    void addAction(RefPtr<Action> action, std::uint64_t since);
    // Starts, on `target`, the actions run while it was not running.
    void startPending(Node* target);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    std::size_t actionCount() const;

    void schedule(const std::string& key, Node::Timer timer, float interval, std::uint64_t since);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    void setTimerRest(const std::string& key, std::function<double()> secondsOfRest);
    // Seconds until these actions and timers next have something to do (see
    // Scheduler::secondsUntilDue).
    double secondsUntilDue(double frameInterval) const;

    void stepActions(float dt, std::uint64_t serial, std::vector<RefPtr<Action>>& scratch);
    void fireTimers(double dt, double frameInterval, std::uint64_t serial,
                    std::vector<std::shared_ptr<NodeTimer>>& scratch);

private:
    struct Entry {
        RefPtr<Action> action;
        std::uint64_t since = 0;
        bool started = false;
    };
    // The float a game writes for the frame interval is this close to the double one.
    static constexpr double kSameInterval = 1e-6;

    std::vector<Entry>::iterator find(const Action* action);
    static void fire(NodeTimer& timer, double dt, double frameInterval);

    std::vector<Entry> actions_;
    std::vector<std::shared_ptr<NodeTimer>> timers_;
};

} // namespace engine

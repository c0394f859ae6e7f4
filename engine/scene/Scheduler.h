#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Node;
struct NodeTimer;

// Advances the actions and interval timers of running nodes. A node keeps its own actions and
// timers (so they survive while it is not running, with or without a Director); while it runs
// and has any, it is attached here and update() drives them.
//
// One update(dt), for the nodes attached when it starts, in the order they were attached:
//   1. every node's actions step by dt; finished ones are stopped and dropped;
//   2. every node's timers add dt and fire on the frame nearest the end of their interval
//      (at most once a frame; one no longer than the frame interval fires on every frame).
// What is started during an update (a node entering, an action run, a timer scheduled) waits
// for the next one. Any callback may stop, unschedule or remove anything: the walk is over
// copies that hold counted references, and each item is checked before it is called.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void update(double dt);
    // The interval the host paces frames at; timers no longer than it fire on every frame.
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    // Seconds until an update next has something to do for the attached nodes: 0 while an
    // action runs or a timer that fires on every frame has not said it rests; otherwise the
    // nearest of the longer timers' due times and those rests. Infinite with nothing attached.
    double secondsUntilDue() const;

    // Number of the update in progress or of the last one (0 before the first).
    std::uint64_t updateSerial() const { return serial_; }
    std::size_t attachedNodeCount() const;

private:
    friend class Node;
    void attach(Node* node);
    void detach(Node* node);
    void compact();

    std::vector<Node*> nodes_;
    std::uint64_t serial_ = 0;
    double frameInterval_ = 1.0 / 60;
    bool updating_ = false;
    // Reused between updates so a frame does not allocate.
    std::vector<RefPtr<Node>> nodeScratch_;
    std::vector<RefPtr<Action>> actionScratch_;
    std::vector<std::shared_ptr<NodeTimer>> timerScratch_;
};

} // namespace engine

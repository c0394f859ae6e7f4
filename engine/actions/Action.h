#pragma once

#include "engine/base/RefCounted.h"

namespace engine {

class Node;

// Something a node does over frames. Actions are created by the factories of Actions.h and
// given to Node::runAction; the node holds them until they are done or stopped.
class Action : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    Node* target() const { return target_; }

    // Called by the node that runs it; the target is borrowed for the action's run.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds; a step may finish the action.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }

private:
    int tag_ = kNoTag;
    Node* target_ = nullptr;
};

// An action with a duration; update(t) sees the fraction of it done, 0 to 1.
//
// Run alone, it counts its elapsed time in double and ends on the step at which the time
// has passed (within 1e-6 s, so float frame times that add up to the duration end it on that
// frame and not one later); that step calls update(1) exactly. A duration of 0 ends on the
// first step. Composite actions drive their parts through update(t) alone.
class FiniteTimeAction : public Action {
public:
    static constexpr double kEndTolerance = 1e-6;

    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float duration() const { return duration_; }

    virtual void update(float t) = 0;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

private:
    float duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

} // namespace engine

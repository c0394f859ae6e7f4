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
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float duration() const { return duration_; }

    virtual void update(float t) = 0;

private:
    float duration_;
};

} // namespace engine

#pragma once

#include "engine/base/RefCounted.h"

namespace engine {

class Node;

// Something a node does over frames, given to Node::runAction; the node holds it until it is
// done or stopped. The actions themselves (engine/actions) stand above the scene.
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

} // namespace engine

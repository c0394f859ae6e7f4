/*
 * Keeps a tree of nodes whose parents own their children through RefPtr, while parent_ is a plain
 * pointer back. Running spreads down from onEnter and onExit, and decides whether a change marks a
 * redraw and whether the node sits in the scheduler. Actions and timers live in tasks_, which
 * outlasts an exit and is emptied by cleanup when a child is removed. Callbacks may alter the
 * tree, so the loops that call them walk copies and check parent_ again.
 */
#include "engine/scene/Node.h"

#include "engine/base/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeTasks.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

Node::Node() = default;

Node::~Node() {
    detachFromScheduler();
    if (tasks_) {
        tasks_->stopAllActions();
    }
    // Children can outlive this node through other references, and parent_ would then dangle.
    for (const RefPtr<Node>& child : children_) {
        child->parent_ = nullptr;
    }
}

// --- Tree -------------------------------------------------------------------------------------

void Node::addChild(RefPtr<Node> child, int z, int tag) {
    if (!child) {
        Log::warning("no node to add as a child: ignored");
        return;
    }
    // Walks from this node up to the root. Meeting the child on the way means it is this node or
    // an ancestor, and adding it would close a loop that transforms and visits never leave.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child.get()) {
            Log::warning(n == this ? "node added under itself" : "node added under its own child",
                         ": refused, the tree stays as it was");
            return;
        }
    }
    if (child->parent_) {
        // Passing false skips cleanup, so a moved child keeps its actions and timers. It still
        // gets onExit if it was running, and onEnter again below if the new parent runs.
        child->parent_->detachChild(child.get(), false);
    }
    child->z_ = z;
    // Without a tag argument the child keeps the one it already has.
    if (tag != kNoTag) {
        child->tag_ = tag;
    }
    child->parent_ = this;
    insertChild(child);
    if (running_ && !child->running_) {
        child->onEnter();
    }
    changed();
}

void Node::insertChild(RefPtr<Node> child) {
    // upper_bound lands after all equal z, which gives order of arrival: among z 0, 0, 1 a new 0
    // goes to index 2. The list must stay sorted, as the search here and the split in visit depend
    // on it.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->z_,
                               [](int z, const RefPtr<Node>& c) { return z < c->z_; });
    children_.insert(at, std::move(child));
}

void Node::detachChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) {
        return;
    }
    // Keeps the child alive through its callbacks and the erase, since the list may hold the last
    // reference.
    RefPtr<Node> keep(child);
    changed();
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // Looked up again: the child's onExit may have changed this list.
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) {
        children_.erase(it);
    }
    // The child's onExit may have moved it elsewhere; the new parent's pointer must then stay.
    if (child->parent_ == this) {
        child->parent_ = nullptr;
    }
}

void Node::removeChild(Node* child) {
    detachChild(child, true);
}

void Node::removeChildByTag(int tag) {
    // An unknown tag gives null, which detachChild ignores.
    removeChild(getChildByTag(tag));
}

void Node::removeAllChildren() {
    if (!children_.empty()) {
        changed();
    }
    // The list is taken away before any callback, so a child that an onExit adds here lands in the
    // fresh list and is not removed with the old ones.
    std::vector<RefPtr<Node>> old = std::move(children_);
    children_.clear();
    for (const RefPtr<Node>& child : old) {
        if (child->running_) {
            child->onExit();
        }
        child->cleanup();
        if (child->parent_ == this) {
            child->parent_ = nullptr;
        }
    }
}

void Node::removeFromParent() {
    if (parent_) {
        // This may release the last reference to the node, so nothing may touch its members
        // afterwards.
        parent_->removeChild(this);
    }
}

void Node::reorderChild(Node* child, int z) {
    auto it = std::find(children_.begin(), children_.end(), RefPtr<Node>(child));
    if (it == children_.end()) {
        return;
    }
    // Used below to see whether the child really moved. With A and B both at z 0, reordering A to
    // 0 gives B, A: index 0 no longer holds A, so a redraw is marked. Doing the same to B changes
    // nothing. The index stays in range because one removal and one insertion leave the size as it
    // was.
    const auto before = it - children_.begin();
    RefPtr<Node> keep = *it;
    children_.erase(it);
    const int oldZ = keep->z_;
    keep->z_ = z;
    insertChild(keep);
    // Equal z keep their order of arrival, so the same z may still move the child.
    if (oldZ != z || children_[static_cast<std::size_t>(before)] != keep) {
        changed();
    }
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only; when several share the tag, the first in z-order is found.
    for (const RefPtr<Node>& child : children_) {
        if (child->tag_ == tag) {
            return child.get();
        }
    }
    return nullptr;
}

void Node::cleanup() {
    if (tasks_) {
        tasks_->stopAllActions();
        tasks_->unscheduleAll();
    }
    detachFromScheduler();
    for (const RefPtr<Node>& child : children_) {
        child->cleanup();
    }
}

// --- Drawn properties -------------------------------------------------------------------------

void Node::changed() const {
    // A node outside the running scene is not in the picture, so changing it marks nothing.
    if (running_) {
        Director::markRedraw();
    }
}

void Node::setPosition(Point p) {
    change(position_, p);
}
void Node::setAnchorPoint(Point anchor) {
    change(anchor_, anchor);
}
void Node::setIgnoresAnchorForPosition(bool ignore) {
    change(ignoreAnchor_, ignore);
}
void Node::setScale(float s) {
    change(scaleX_, s);
    change(scaleY_, s);
}
void Node::setScaleX(float s) {
    change(scaleX_, s);
}
void Node::setScaleY(float s) {
    change(scaleY_, s);
}
void Node::setRotation(float degrees) {
    change(rotation_, degrees);
}
void Node::setContentSize(Size size) {
    change(contentSize_, size);
}
void Node::setVisible(bool visible) {
    change(visible_, visible);
}
void Node::setOpacity(std::uint8_t opacity) {
    change(opacity_, opacity);
}
void Node::setColour(Colour3 colour) {
    change(colour_, colour);
}

// --- Geometry ---------------------------------------------------------------------------------

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect({0, 0}, contentSize_));
}

Affine Node::nodeToParentTransform() const {
    // With size 100 x 50, anchor 0.5, 0.5 and position 10, 20, anchorPts is 50, 25. If the
    // position places the anchor, the unscaled offset is 10 - 50 = -40 and 20 - 25 = -5. If it
    // places the corner, origin is 60, 45 and the offset comes back to 10, 20.
    Point anchorPts{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The anchor is the centre of scale and rotation; it sits on the position unless the
    // position places the lower-left corner.
    Point origin = ignoreAnchor_ ? position_ + anchorPts : position_;
    double radians = rotation_ * std::numbers::pi / 180.0;
    float c = static_cast<float>(std::cos(radians));
    float s = static_cast<float>(std::sin(radians));
    Affine t;
    // x' = a*x + c*y + tx and y' = b*x + d*y + ty. The minus in b makes positive angles clockwise
    // with y up: at 90 degrees and scale 1, the direction 1, 0 turns to 0, -1.
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    t.tx = origin.x - (t.a * anchorPts.x + t.c * anchorPts.y);
    t.ty = origin.y - (t.b * anchorPts.x + t.d * anchorPts.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Starts with the node's own transform and appends each ancestor's outwards, so the root's is
    // applied last.
    for (const Node* p = parent_; p; p = p->parent_) {
        t = t.followedBy(p->nodeToParentTransform());
    }
    return t;
}

Point Node::convertToNodeSpace(Point world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

Point Node::convertToWorldSpace(Point local) const {
    return nodeToWorldTransform().apply(local);
}

// --- Running ----------------------------------------------------------------------------------

void Node::onEnter() {
    // Set first, because attachToScheduler refuses a node that is not running, and a child added
    // during the entry is then entered by addChild itself. The loop below skips such a child.
    running_ = true;
    if (tasks_) {
        tasks_->startPending(this);
        attachToScheduler();
    }
    std::vector<RefPtr<Node>> copy = children_;
    for (const RefPtr<Node>& child : copy) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

// On a stable copy: a node laid out again may replace its children.
void Node::windowResized(Size previous) {
    std::vector<RefPtr<Node>> copy = children_;
    for (const RefPtr<Node>& child : copy) {
        if (child->parent_ == this) {
            child->windowResized(previous);
        }
    }
}

void Node::onExit() {
    // Cleared first, so that changes made while exiting mark no redraw and nothing rejoins the
    // scheduler. The tasks are kept for the next onEnter.
    running_ = false;
    detachFromScheduler();
    std::vector<RefPtr<Node>> copy = children_;
    for (const RefPtr<Node>& child : copy) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

NodeTasks& Node::tasks() {
    if (!tasks_) {
        tasks_ = std::make_unique<NodeTasks>();
    }
    return *tasks_;
}

void Node::attachToScheduler() {
    // Safe to repeat: a node already attached, not running or without tasks is left alone, so
    // callers need not check.
    if (scheduler_ || !running_ || !tasks_ || tasks_->empty()) {
        return;
    }
    if (Director* director = Director::current()) {
        scheduler_ = &director->scheduler();
        scheduler_->attach(this);
    }
}

void Node::detachFromScheduler() {
    if (scheduler_) {
        // The pointer is cleared before detach is called, so a second call finds nothing to do.
        std::exchange(scheduler_, nullptr)->detach(this);
    }
}

// What is added now waits for the update after this serial, even on a node that joins the
// scheduler only now.
std::uint64_t Node::currentSerial() const {
    if (scheduler_) {
        return scheduler_->updateSerial();
    }
    Director* director = Director::current();
    return director ? director->scheduler().updateSerial() : 0;
}

// --- Actions and timers -----------------------------------------------------------------------

Action* Node::runAction(RefPtr<Action> action) {
    if (!action) {
        return nullptr;
    }
    // The returned pointer carries no ownership; a caller that needs the action after the node
    // drops it must hold its own reference.
    Action* raw = action.get();
    tasks().addAction(std::move(action), currentSerial());
    // On a node that is not running the action stays pending until onEnter starts it.
    if (running_) {
        tasks_->startPending(this);
        attachToScheduler();
    }
    return raw;
}

void Node::stopAction(Action* action) {
    if (tasks_) {
        tasks_->stopAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    if (tasks_) {
        tasks_->stopActionByTag(tag);
    }
}

void Node::stopAllActions() {
    if (tasks_) {
        tasks_->stopAllActions();
    }
}

Action* Node::getActionByTag(int tag) const {
    return tasks_ ? tasks_->actionByTag(tag) : nullptr;
}

std::size_t Node::numberOfRunningActions() const {
    return tasks_ ? tasks_->actionCount() : 0;
}

void Node::schedule(const std::string& key, Timer timer, float interval) {
    if (!timer) {
        return;
    }
    tasks().schedule(key, std::move(timer), interval, currentSerial());
    attachToScheduler();
}

void Node::unschedule(const std::string& key) {
    if (tasks_) {
        tasks_->unschedule(key);
    }
}

void Node::unscheduleAll() {
    if (tasks_) {
        tasks_->unscheduleAll();
    }
}

bool Node::isScheduled(const std::string& key) const {
    return tasks_ && tasks_->isScheduled(key);
}

void Node::setTimerRest(const std::string& key, std::function<double()> secondsOfRest) {
    // Has no effect on a node that has never had an action or timer, so schedule the timer first.
    if (tasks_) {
        tasks_->setTimerRest(key, std::move(secondsOfRest));
    }
}

// --- Drawing ----------------------------------------------------------------------------------

void Node::visit(Canvas& canvas, const Affine& parentToWorld) const {
    if (!visible_) {
        return;
    }
    Affine toWorld = nodeToParentTransform().followedBy(parentToWorld);
    // The sorted list splits at the first z that is not negative: with -2, -1, 0, 3 the order is
    // -2, -1, this node, 0, 3. It is walked without a copy, so no visit or draw may change this
    // node's children.
    auto firstAbove = std::find_if(children_.begin(), children_.end(),
                                   [](const RefPtr<Node>& c) { return c->z_ >= 0; });
    for (auto it = children_.begin(); it != firstAbove; ++it) {
        (*it)->visit(canvas, toWorld);
    }
    draw(canvas, toWorld);
    for (auto it = firstAbove; it != children_.end(); ++it) {
        (*it)->visit(canvas, toWorld);
    }
}

// A plain node draws nothing itself and serves to group and place its children.
void Node::draw(Canvas&, const Affine&) const {}

} // namespace engine

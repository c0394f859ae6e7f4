#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class Canvas;
class NodeTasks;
class Scheduler;

// A node of the scene graph. Children are drawn in z-order; equal z keep their order of
// arrival. Coordinates are in points with y up. A node's actions and timers advance only
// while it is running (its scene is the running scene); they are kept, standing still, while
// it is not, and go on when it runs again. With no Director they are simply kept.
//
// Every setter of a drawn property marks a redraw when it changes the value (see Director);
// setting the value a node already has marks nothing, so code may set its nodes each frame.
//
// An action run on a node that is not running starts (startWithTarget) when the node enters.
// Adding a child that already has a parent moves it: it leaves the old parent without losing
// its actions and timers. A node's drawn opacity is its own; parents do not cascade theirs.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;
    using Timer = std::function<void(float dt)>;

    Node();
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Tree. Removing a child stops its actions and timers.
    void addChild(RefPtr<Node> child, int z = 0, int tag = kNoTag);
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    void removeFromParent();
    void reorderChild(Node* child, int z);
    Node* getChildByTag(int tag) const;
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }
    int zOrder() const { return z_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Geometry.
    Point position() const { return position_; }
    void setPosition(Point p);
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    Point anchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor);
    // When set, the position places the lower-left corner whatever the anchor.
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoresAnchorForPosition(bool ignore);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    void setScale(float s);
    void setScaleX(float s);
    void setScaleY(float s);
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity);
    Colour3 colour() const { return colour_; }
    virtual void setColour(Colour3 colour);

    // The content rectangle in the parent's coordinates.
    Rect boundingBox() const;
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Point convertToNodeSpace(Point world) const;
    Point convertToWorldSpace(Point local) const;

    // Life in a running scene. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // The window changed size from `previous` (Director::resize); the new size is already the
    // Director's. A node that places itself from the window size overrides this to lay itself
    // out again; the base passes it on to the children.
    virtual void windowResized(Size previous);

    // Actions.
    Action* runAction(RefPtr<Action> action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // Interval timers, by key. An interval of 0, or any no longer than the frame interval,
    // fires on every frame. Scheduling a key again changes its interval and keeps its rest.
    void schedule(const std::string& key, Timer timer, float interval = 0);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    // For a timer that fires on every frame: asked after each frame how long, unless input
    // comes, the timer has nothing to do, so that a host that wakes on input may leave that
    // long between frames (Director::secondsUntilDue). Without it the timer is due at once.
    // Asked after the frame's every callback, so a change made after the timer fired counts.
    void setTimerRest(const std::string& key, std::function<double()> secondsOfRest);

    // Drawing: children with z < 0, this node, then the other children, under the given
    // parent-to-world transform. An invisible node draws nothing, nor do its children.
    // Overridden by views that wrap the traversal (a clip around their children).
    virtual void visit(Canvas& canvas, const Affine& parentToWorld) const;
    virtual void draw(Canvas& canvas, const Affine& nodeToWorld) const;

protected:
    // The picture changed: sets the Director's redraw mark while this node is on screen (in
    // the running scene). Setters call it only when the value really changes.
    void changed() const;

private:
    // Stores `value` and marks a redraw, when it differs from what `field` holds.
    template <typename T> void change(T& field, const T& value) {
        if (!(field == value)) {
            field = value;
            changed();
        }
    }
    friend class Scheduler;
    void insertChild(RefPtr<Node> child);
    void detachChild(Node* child, bool cleanup);
    // Stops the actions and timers of this node and of all below it.
    void cleanup();
    NodeTasks& tasks();
    // Joins the Director's scheduler when running with something to advance.
    void attachToScheduler();
    void detachFromScheduler();
    std::uint64_t currentSerial() const;

    std::vector<RefPtr<Node>> children_;
    Node* parent_ = nullptr;
    int z_ = 0;
    int tag_ = kNoTag;
    Point position_;
    Point anchor_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Size contentSize_;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Colour3 colour_;
    bool running_ = false;
    std::unique_ptr<NodeTasks> tasks_;
    Scheduler* scheduler_ = nullptr;
};

} // namespace engine

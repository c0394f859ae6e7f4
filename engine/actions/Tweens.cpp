// The actions that move one property of the target from where it is towards a value.
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Returns `to` itself at the end, because `from + (to - from)` can miss it by a rounding error.
float lerp(float from, float to, float t) {
    return t >= 1 ? to : from + (to - from) * t;
}

// Serves both moves: `goal_` is the end point, or an offset from the start when `relative_` is
// set.
class MoveTo : public FiniteTimeAction {
public:
    MoveTo(float duration, Point target, bool relative)
        : FiniteTimeAction(duration), goal_(target), relative_(relative) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        from_ = target->position();
        // The end is fixed at the start of the run. From x = 20, a move by 100 ends at 120 and
        // stands at 70 halfway. Started again there, it heads for 220.
        to_ = relative_ ? from_ + goal_ : goal_;
    }
    void update(float t) override {
        // No target means the action has been stopped or not yet started. The position is set
        // outright, so a change made to it elsewhere during the run is overwritten by the next
        // update.
        if (Node* node = target()) {
            node->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
        }
    }

private:
    Point goal_;
    bool relative_;
    Point from_;
    Point to_;
};

// Scales to absolute factors, each axis from its own value at the start; started again at the
// goal, it changes nothing.
class ScaleTo : public FiniteTimeAction {
public:
    ScaleTo(float duration, float sx, float sy) : FiniteTimeAction(duration), toX_(sx), toY_(sy) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        fromX_ = target->scaleX();
        fromY_ = target->scaleY();
    }
    void update(float t) override {
        if (Node* node = target()) {
            node->setScaleX(lerp(fromX_, toX_, t));
            node->setScaleY(lerp(fromY_, toY_, t));
        }
    }

private:
    float toX_, toY_;
    float fromX_ = 1, fromY_ = 1;
};

// Turns by an angle added to the rotation found at the start.
class RotateBy : public FiniteTimeAction {
public:
    RotateBy(float duration, float degrees) : FiniteTimeAction(duration), delta_(degrees) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        from_ = target->rotation();
    }
    void update(float t) override {
        if (Node* node = target()) {
            // Worked out from the start angle each time, so errors do not build up. The sum is not
            // wrapped: 350 turned by 20 ends at 370.
            node->setRotation(lerp(from_, from_ + delta_, t));
        }
    }

private:
    float delta_;
    float from_ = 0;
};

// Only its duration matters: in a sequence it pushes back the start of the steps after it.
class DelayTime : public FiniteTimeAction {
public:
    using FiniteTimeAction::FiniteTimeAction;
    void update(float) override {}
};

} // namespace

RefPtr<FiniteTimeAction> moveTo(float duration, Point target) {
    return makeRef<MoveTo>(duration, target, false);
}

// The offset goes in as the goal, and the flag makes the start add it to the node's position.
RefPtr<FiniteTimeAction> moveBy(float duration, Point delta) {
    return makeRef<MoveTo>(duration, delta, true);
}

RefPtr<FiniteTimeAction> scaleTo(float duration, float scale) {
    return makeRef<ScaleTo>(duration, scale, scale);
}

RefPtr<FiniteTimeAction> scaleTo(float duration, float scaleX, float scaleY) {
    return makeRef<ScaleTo>(duration, scaleX, scaleY);
}

RefPtr<FiniteTimeAction> rotateBy(float duration, float degrees) {
    return makeRef<RotateBy>(duration, degrees);
}

RefPtr<FiniteTimeAction> delayTime(float duration) {
    return makeRef<DelayTime>(duration);
}

} // namespace engine

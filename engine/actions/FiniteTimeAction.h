#pragma once

#include "engine/scene/Action.h"

namespace engine {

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

/*
 * Keeps the clock of an action run by itself and turns elapsed seconds into the fraction given to
 * `update`.
 */
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void FiniteTimeAction::step(float dt) {
    if (done_) {
        return;
    }
    elapsed_ += dt;
    if (elapsed_ >= duration_ - kEndTolerance) {
        // Set before `update(1)`, so a restart from inside that update is not marked done
        // afterwards.
        done_ = true;
        update(1);
        return;
    }
    update(static_cast<float>(elapsed_ / duration_));
}

} // namespace engine

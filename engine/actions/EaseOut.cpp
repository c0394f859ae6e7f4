/*
 * Bends the time of another action: it takes over the inner action's duration and passes start,
 * update and stop on to it, changing only the fraction.
 */
#include "engine/actions/Actions.h"

#include <cmath>

namespace engine {

namespace {

class EaseOut : public FiniteTimeAction {
public:
    // The base reads the duration before `inner` is moved from, as bases are initialised first. A
    // rate of 0 or less becomes 1, which leaves time unchanged.
    EaseOut(RefPtr<FiniteTimeAction> inner, float rate)
        : FiniteTimeAction(inner->duration()), inner_(std::move(inner)),
          rate_(rate > 0 ? rate : 1) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        inner_->startWithTarget(target);
    }
    void update(float t) override {
        if (target()) {
            // At rate 2, a quarter of the time gives 0.25^(1/2) = 0.5, half of the way.
            inner_->update(std::pow(t, 1 / rate_));
        }
    }
    void stop() override {
        inner_->stop();
        FiniteTimeAction::stop();
    }

private:
    RefPtr<FiniteTimeAction> inner_;
    float rate_;
};

} // namespace

RefPtr<FiniteTimeAction> easeOut(RefPtr<FiniteTimeAction> action, float rate) {
    return action ? makeRef<EaseOut>(std::move(action), rate) : nullptr;
}

} // namespace engine

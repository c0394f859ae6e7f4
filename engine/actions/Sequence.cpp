/*
 * Plays a list of actions in order within one total duration. An update turns the fraction into
 * seconds, finishes each step whose end has passed, and hands the step under way its own fraction.
 */
#include "engine/actions/Actions.h"

namespace engine {

namespace {

// Summed in double so that rounding does not build up over many steps.
float totalDuration(const std::vector<RefPtr<FiniteTimeAction>>& steps) {
    double sum = 0;
    for (const auto& s : steps) {
        sum += s->duration();
    }
    return static_cast<float>(sum);
}

// Steps one after another on one clock: the time a step overshoots its end is already the
// next step's time, so nothing is lost between them. Each step starts when it is reached.
class Sequence : public FiniteTimeAction {
public:
    explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> steps)
        : FiniteTimeAction(totalDuration(steps)), steps_(std::move(steps)) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        current_ = 0;
        // The first step is not started here but by the first update, like the others.
        currentStarted_ = false;
        currentStart_ = 0;
    }

    void update(float t) override {
        double time = static_cast<double>(t) * duration();
        // The target is checked each time round because a step, such as a callback, may stop the
        // sequence.
        while (current_ < steps_.size() && target()) {
            FiniteTimeAction& step = *steps_[current_];
            if (!currentStarted_) {
                currentStarted_ = true;
                step.startWithTarget(target());
            }
            double end = currentStart_ + step.duration();
            // With steps of 0.2 s and 0.3 s, t = 0.6 is 0.3 s: the first step ends and the second
            // gets 0.1 / 0.3, about 0.33. At t = 1 every remaining step is finished, even if
            // rounding left the time short of its end.
            if (t < 1 && time < end - kEndTolerance) {
                step.update(static_cast<float>((time - currentStart_) / step.duration()));
                return;
            }
            step.update(1);
            step.stop();
            ++current_;
            currentStarted_ = false;
            currentStart_ = end;
        }
    }

    void stop() override {
        // Steps before the current one were stopped as they ended, and later ones have not been
        // started.
        if (current_ < steps_.size() && currentStarted_) {
            steps_[current_]->stop();
        }
        FiniteTimeAction::stop();
    }

private:
    std::vector<RefPtr<FiniteTimeAction>> steps_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
    double currentStart_ = 0;
};

} // namespace

RefPtr<FiniteTimeAction> sequence(std::vector<RefPtr<FiniteTimeAction>> steps) {
    // Null steps go first, since the constructor reads the duration of each one. An empty list
    // gives a duration of 0.
    std::erase(steps, nullptr);
    return makeRef<Sequence>(std::move(steps));
}

} // namespace engine

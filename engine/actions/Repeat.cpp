/*
 * Runs an inner action round after round, a fixed number of times or without end. Both classes
 * finish a round with `update(1)` and `stop`, then start the inner action again, which lets it
 * read the node's new state. They check the target after each round, because an inner update may
 * have stopped the whole action. The counted form works from the fraction it is given, the endless
 * one from its own clock.
 */
#include "engine/actions/Actions.h"

#include <algorithm>

namespace engine {

namespace {

// Each round starts the inner action again, so relative actions add up round after round.
class Repeat : public FiniteTimeAction {
public:
    Repeat(RefPtr<FiniteTimeAction> inner, unsigned times)
        : FiniteTimeAction(inner->duration() * static_cast<float>(times)), inner_(std::move(inner)),
          times_(times) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        rounds_ = 0;
        // With zero times the inner action is not started, and the checks on `rounds_` keep it
        // from being updated or stopped.
        if (times_ > 0) {
            inner_->startWithTarget(target);
        }
    }

    void update(float t) override {
        double time = static_cast<double>(t) * duration();
        double round = inner_->duration();
        // Closes every round the time has passed, which may be several in one update. With 3
        // rounds of 0.5 s, t = 0.5 is 0.75 s: round one closes and the second gets 0.75 / 0.5 - 1
        // = 0.5. At t = 1 all remaining rounds close, whatever the rounding.
        while (rounds_ < times_ && target() &&
               (t >= 1 || time >= (rounds_ + 1) * round - kEndTolerance)) {
            inner_->update(1);
            inner_->stop();
            ++rounds_;
            if (rounds_ < times_ && target()) {
                inner_->startWithTarget(target());
            }
        }
        // The test on `round` avoids dividing by zero. The tolerance can close a round slightly
        // early, which would make the fraction just below 0, hence the max.
        if (rounds_ < times_ && target() && round > 0) {
            inner_->update(static_cast<float>(std::max(0.0, time / round - rounds_)));
        }
    }

    void stop() override {
        // After the last round the inner action has already been stopped.
        if (rounds_ < times_) {
            inner_->stop();
        }
        FiniteTimeAction::stop();
    }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned rounds_ = 0;
};

// Never done; the time a round overshoots goes to the next round.
class RepeatForever : public Action {
public:
    explicit RepeatForever(RefPtr<FiniteTimeAction> inner) : inner_(std::move(inner)) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        elapsed_ = 0;
        inner_->startWithTarget(target);
    }

    void step(float dt) override {
        elapsed_ += dt;
        double round = inner_->duration();
        // An instant inner action runs once a step rather than without end.
        int roundsLeft = round > FiniteTimeAction::kEndTolerance ? kMaxRoundsPerStep : 1;
        // With rounds of 0.5 s, a step of 1.2 s closes two rounds and leaves 0.2 s, so the update
        // below gets 0.4.
        while (target() && roundsLeft-- > 0 &&
               elapsed_ >= round - FiniteTimeAction::kEndTolerance) {
            Node* node = target();
            inner_->update(1);
            inner_->stop();
            elapsed_ = std::max(0.0, elapsed_ - round);
            if (target()) {
                inner_->startWithTarget(node);
            }
        }
        if (target() && round > FiniteTimeAction::kEndTolerance) {
            // When the round limit is reached, more than a round may be left over; the fraction is
            // held at 1 and the rest waits in `elapsed_` for the next step.
            inner_->update(static_cast<float>(std::min(1.0, elapsed_ / round)));
        }
    }

    bool isDone() const override { return false; }

    void stop() override {
        inner_->stop();
        Action::stop();
    }

private:
    // A long stall does not spin through thousands of rounds.
    static constexpr int kMaxRoundsPerStep = 64;
    RefPtr<FiniteTimeAction> inner_;
    double elapsed_ = 0;
};

} // namespace

RefPtr<FiniteTimeAction> repeat(RefPtr<FiniteTimeAction> action, unsigned times) {
    return action ? makeRef<Repeat>(std::move(action), times) : nullptr;
}

RefPtr<Action> repeatForever(RefPtr<FiniteTimeAction> action) {
    return action ? makeRef<RepeatForever>(std::move(action)) : nullptr;
}

} // namespace engine

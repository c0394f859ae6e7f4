/*
 * Wraps a function as an action of zero duration that calls it on the first update after a start;
 * later updates do nothing until the action is started again.
 */
#include "engine/actions/Actions.h"

namespace engine {

namespace {

class CallFunc : public FiniteTimeAction {
public:
    explicit CallFunc(std::function<void()> callback)
        : FiniteTimeAction(0), callback_(std::move(callback)) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        // Starting again rearms the call, so inside a repeat it runs once a round.
        called_ = false;
    }
    void update(float) override {
        if (!called_ && target()) {
            // Set before the call, so an update reached from within the callback does not call it
            // a second time.
            called_ = true;
            if (callback_) {
                callback_();
            }
        }
    }

private:
    std::function<void()> callback_;
    bool called_ = false;
};

} // namespace

RefPtr<FiniteTimeAction> callFunc(std::function<void()> callback) {
    return makeRef<CallFunc>(std::move(callback));
}

} // namespace engine

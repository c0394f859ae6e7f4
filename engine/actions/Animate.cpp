#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Frame i shows from i/n of the duration on; the last frame stays when it ends.
class Animate : public FiniteTimeAction {
public:
    Animate(std::vector<SpriteFrame> frames, float duration)
        : FiniteTimeAction(duration), frames_(std::move(frames)) {}

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        shown_ = -1;
    }
    void update(float t) override {
        auto* sprite = dynamic_cast<Sprite*>(target());
        if (!sprite || frames_.empty()) {
            return;
        }
        int n = static_cast<int>(frames_.size());
        // The small bias puts a frame boundary that float time lands on just short of onto
        // the later frame.
        int index = static_cast<int>(std::floor(t * n + 1e-4f));
        index = t >= 1 ? n - 1 : std::clamp(index, 0, n - 1);
        if (index != shown_) {
            shown_ = index;
            sprite->setTexture(frames_[index].texture);
            sprite->setTextureRect(frames_[index].rect);
        }
    }

private:
    std::vector<SpriteFrame> frames_;
    int shown_ = -1;
};

} // namespace

RefPtr<FiniteTimeAction> animate(std::vector<SpriteFrame> frames, float duration) {
    return makeRef<Animate>(std::move(frames), duration);
}

} // namespace engine

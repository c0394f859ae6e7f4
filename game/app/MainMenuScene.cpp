/*
 * Supplies a simple title scene where a tap starts a random deal. A deal number left in the static
 * slot takes precedence: mainMenuScene then returns the play scene for it and builds no title.
 * Otherwise the title layer fills the window and waits for the end of a touch, which calls
 * startNewDeal.
 */
#include "game/app/MainMenuScene.h"

#include "game/app/DealStart.h"
#include "game/resources/PWKResourceManager.h"

#include "engine/scene/ColourLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/TextLabel.h"

#include <optional>
#include <utility>

namespace {

std::optional<int>& dealAfterSplash() {
    static std::optional<int> deal;
    return deal;
}

class StandInLayer : public engine::ColourLayer {
public:
    explicit StandInLayer(engine::Size window)
        : engine::ColourLayer(engine::Colour4{20, 90, 40, 255}, window) {
        // Sizes are given for a window 320 high and scaled by height: at 640, unit is 2, the name
        // is set at 80 and the hint sits 100 below the centre.
        float unit = window.height / 320;
        auto name = engine::TextLabel::create("Tableau", "DejaVu Sans", 40 * unit);
        name->setPosition(window.width / 2, window.height / 2);
        addChild(name);
        auto hint = engine::TextLabel::create("Tap to deal", "DejaVu Sans", 16 * unit);
        hint->setPosition(window.width / 2, window.height / 2 - 50 * unit);
        addChild(hint);
        setTouchEnabled(true);
    }

    void touchesEnded(const engine::TouchSet&) override {
        if (!dealing) {
            dealing = true;
            startNewDeal(PWKResourceManager::defaultResourceManager()->getRandomPlay());
        }
    }

private:
    // One tap deals once: later touches before the scene changes do nothing.
    bool dealing = false;
};

} // namespace

void openDealAfterSplash(int deal) {
    dealAfterSplash() = deal;
}

engine::RefPtr<engine::Scene> mainMenuScene() {
    // Taking the number also clears the slot, so the next call builds the title scene.
    if (std::optional<int> deal = std::exchange(dealAfterSplash(), std::nullopt)) {
        return newDealScene(*deal);
    }
    auto scene = engine::makeRef<engine::Scene>();
    scene->addChild(engine::makeRef<StandInLayer>(engine::Director::current()->winSize()));
    return scene;
}

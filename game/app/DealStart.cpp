/*
 * Switches the game to the play screen, either on a given deal or on the saved game. Both ways set
 * the isGameContinue flag before they build the play scene. A deal asked for before the splash
 * ends waits in a static slot until sceneAfterSplash takes it.
 */
#include "game/app/DealStart.h"

#include "game/app/GameApp.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"
#include "game/screens/PWKMainLayer.h"

#include "engine/scene/Director.h"

#include <optional>
#include <utility>

namespace {

std::optional<int>& dealAfterSplash() {
    static std::optional<int> deal;
    return deal;
}

} // namespace

engine::RefPtr<engine::Scene> newDealScene(int deal) {
    PWKResourceManager* resources = PWKResourceManager::defaultResourceManager();
    // The local lives until the return, so the changes below and the building of the scene fall
    // within its lifetime.
    auto transaction = resources->recordsTransaction();
    resources->setCurGamePlayNum(deal);
    resources->abandonLastGame();
    GameApp::shared()->getConfig()->setisGameContinue(false);
    return PWKPlayLayer::scene();
}

void startNewDeal(int deal) {
    engine::Director::current()->replaceScene(newDealScene(deal));
}

void continueLastGame() {
    GameApp::shared()->getConfig()->setisGameContinue(true);
    engine::Director::current()->replaceScene(PWKPlayLayer::scene());
}

void openDealAfterSplash(int deal) {
    dealAfterSplash() = deal;
}

engine::RefPtr<engine::Scene> sceneAfterSplash() {
    // The exchange empties the slot, so a request is used once. The test is for presence, so deal
    // 0 counts too.
    if (std::optional<int> deal = std::exchange(dealAfterSplash(), std::nullopt)) {
        return newDealScene(*deal);
    }
    return PWKMainLayer::scene();
}

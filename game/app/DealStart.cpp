#include "game/app/DealStart.h"

#include "game/app/GameApp.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"

#include "engine/scene/Director.h"

namespace {

void openPlayScreen(bool continued) {
    GameApp::shared()->getConfig()->setisGameContinue(continued);
    engine::Director::current()->replaceScene(PWKPlayLayer::scene());
}

} // namespace

void startNewDeal(int deal) {
    PWKResourceManager* resources = PWKResourceManager::defaultResourceManager();
    resources->setCurGamePlayNum(deal);
    resources->abandonLastGame();
    openPlayScreen(false);
}

void continueLastGame() {
    openPlayScreen(true);
}

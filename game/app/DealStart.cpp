#include "game/app/DealStart.h"

#include "game/app/GameApp.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"

#include "engine/scene/Director.h"

engine::RefPtr<engine::Scene> newDealScene(int deal) {
    PWKResourceManager* resources = PWKResourceManager::defaultResourceManager();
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

#include "game/app/DealStart.h"
#include "game/app/MainMenuScene.h"

#include "GameWorld.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/StoreKeys.h"

#include <gtest/gtest.h>

namespace {

using testing_world::GameWorld;

class DealStartTest : public ::testing::Test {
protected:
    GameWorld world;

    PWKPlayLayer* playScreen() {
        engine::Scene* scene = world.driver().director().runningScene();
        for (const auto& child :
             scene ? scene->children() : std::vector<engine::RefPtr<engine::Node>>{}) {
            if (auto* play = dynamic_cast<PWKPlayLayer*>(child.get())) {
                return play;
            }
        }
        return nullptr;
    }
    int storedInt(std::string_view key) { return world.store().getInt(std::string(key), -1); }
    // A saved game that was never counted, as a pause leaves it.
    void keepSavedGame() {
        world.store().setString(std::string(storeKeys::gameData), "0#0#saved$");
        world.store().setBool(std::string(storeKeys::gameDataCounted), false);
    }
};

TEST_F(DealStartTest, ADealAskedForFollowsTheSplashOnceInsteadOfTheStandIn) {
    openDealAfterSplash(7);
    world.app();
    world.driver().runSeconds(1.2);
    ASSERT_NE(playScreen(), nullptr);
    EXPECT_EQ(storedInt(storeKeys::currentPlayNum), 7);

    world.driver().director().replaceScene(mainMenuScene());
    world.driver().runFrames(1);
    EXPECT_EQ(playScreen(), nullptr) << "the deal asked for opens once";
}

TEST_F(DealStartTest, ATapOnTheStandInDealsARandomDealGivingUpTheSavedGame) {
    world.app();
    world.driver().runSeconds(1.2);
    ASSERT_EQ(playScreen(), nullptr);
    keepSavedGame();
    world.driver().touchDown({240, 160});
    world.driver().touchUp({240, 160});
    world.driver().touchDown({240, 160});
    world.driver().touchUp({240, 160});
    world.driver().runFrames(1);
    ASSERT_NE(playScreen(), nullptr);
    EXPECT_FALSE(playScreen()->getisContinueGame());
    int deal = storedInt(storeKeys::currentPlayNum);
    EXPECT_GE(deal, 1);
    EXPECT_LE(deal, 999999);
    EXPECT_EQ(world.store().getString(std::string(storeKeys::gameData), ""), "NODATA");
    EXPECT_EQ(storedInt(storeKeys::scoresPlayCount), 1) << "two taps give up one game, once";
}

TEST_F(DealStartTest, ContinueOpensAPlayScreenThatRestoresAndANewDealOneThatDeals) {
    world.app();
    world.driver().runSeconds(1.2);
    startNewDeal(11);
    world.driver().runSeconds(2);
    ASSERT_NE(playScreen(), nullptr);
    playScreen()->saveCurrentGame();
    std::string saved = world.store().getString(std::string(storeKeys::gameData), "");
    ASSERT_NE(saved, "NODATA");

    continueLastGame();
    world.driver().runFrames(1);
    ASSERT_NE(playScreen(), nullptr);
    EXPECT_TRUE(GameApp::shared()->getConfig()->getisGameContinue());
    EXPECT_EQ(storedInt(storeKeys::scoresPlayCount), -1) << "a continue gives nothing up";

    startNewDeal(12);
    world.driver().runFrames(1);
    EXPECT_FALSE(GameApp::shared()->getConfig()->getisGameContinue());
    EXPECT_EQ(storedInt(storeKeys::currentPlayNum), 12);
    EXPECT_EQ(storedInt(storeKeys::scoresPlayCount), 1);
}

} // namespace

/*
 * Checks how a chosen deal gets opened: in place of the main menu after the splash, on a first
 * launch, and over a saved game that is either given up or continued. The tests share one
 * GameWorld, whose store both steers the code (first-launch flags, saved game) and shows its
 * results (deal number, play count). Flags and a deal meant to follow the splash are set before
 * the app is launched. Time then runs past the one-second splash, and a scene change gets a frame
 * to take effect before the running scene is searched for its play screen.
 */
#include "game/app/DealStart.h"

#include "GameWorld.h"
#include "game/play/PWKPlayLayer.h"
#include "game/screens/PWKHelpLayer.h"
#include "game/resources/StoreKeys.h"

#include <gtest/gtest.h>

namespace {

using testing_world::GameWorld;

class DealStartTest : public ::testing::Test {
protected:
    GameWorld world;

    // A returning player: no help pages before the menu or over the first table.
    DealStartTest() {
        world.store().setBool(std::string(storeKeys::isShowHelp), true);
        world.store().setBool(std::string(storeKeys::firstPlay), false);
    }

    // Searches the direct children of the running scene and gives null when there is no scene or
    // no play screen among them. The pointer is borrowed from the scene, so ask again after each
    // scene change instead of keeping it.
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
    // A key that was never written reads as -1, which lets a test tell "never counted" from a
    // stored 0.
    int storedInt(std::string_view key) { return world.store().getInt(std::string(key), -1); }
    // A saved game that was never counted, as a pause leaves it.
    void keepSavedGame() {
        world.store().setString(std::string(storeKeys::gameData), "0#0#saved$");
        // With this flag false, giving up the saved game still has to add it to the play count,
        // which is what the tests read afterwards.
        world.store().setBool(std::string(storeKeys::gameDataCounted), false);
    }
};

TEST_F(DealStartTest, ADealAskedForFollowsTheSplashOnceInsteadOfTheMainMenu) {
    openDealAfterSplash(7);
    world.app();
    // 1.2 seconds carries the run beyond the splash, which is replaced after one second.
    world.driver().runSeconds(1.2);
    ASSERT_NE(playScreen(), nullptr);
    EXPECT_EQ(storedInt(storeKeys::currentPlayNum), 7);

    // Asks for the scene after the splash a second time, as a later launch step would. The request
    // for deal 7 was used up by the first call, so no play screen comes back.
    world.driver().director().replaceScene(sceneAfterSplash());
    world.driver().runFrames(1);
    EXPECT_EQ(playScreen(), nullptr) << "the deal asked for opens once";
}

// A first launch into a deal: the help's demonstration over that deal's table, which a touch
// takes away, and not the help's pages that the main menu would show first.
TEST_F(DealStartTest, OnAFirstLaunchTheDealAskedForOpensUnderTheDemonstration) {
    // These two lines undo the flags set by the fixture's constructor and make the store look like
    // a first launch.
    world.store().setBool(std::string(storeKeys::isShowHelp), false);
    world.store().setBool(std::string(storeKeys::firstPlay), true);
    openDealAfterSplash(7);
    world.app();
    world.driver().runSeconds(1.2);
    engine::Director& director = world.driver().director();
    // The demonstration is the scene's single layer here. The play screen appears only after the
    // touch below has taken it away.
    ASSERT_EQ(director.runningScene()->children().size(), 1u);
    auto* help = dynamic_cast<PWKHelpLayer*>(director.runningScene()->children().front().get());
    ASSERT_NE(help, nullptr);
    EXPECT_NE(help->getdemoSprite(), nullptr);
    world.driver().touchDown({200, 200});
    world.driver().touchUp({200, 200});
    world.driver().runFrames(1);
    ASSERT_NE(playScreen(), nullptr);
    EXPECT_EQ(storedInt(storeKeys::currentPlayNum), 7);
}

TEST_F(DealStartTest, ANewDealGivesUpTheSavedGameOnce) {
    world.app();
    world.driver().runSeconds(1.2);
    keepSavedGame();
    startNewDeal(9);
    // The second call comes before any frame has run. The first one has already replaced the saved
    // text with NODATA, so the count must stop at 1 and not reach 2.
    startNewDeal(9);
    world.driver().runFrames(1);
    ASSERT_NE(playScreen(), nullptr);
    EXPECT_FALSE(playScreen()->getisContinueGame());
    EXPECT_EQ(storedInt(storeKeys::currentPlayNum), 9);
    EXPECT_EQ(world.store().getString(std::string(storeKeys::gameData), ""), "NODATA");
    EXPECT_EQ(storedInt(storeKeys::scoresPlayCount), 1) << "given up once, counted once";
}

TEST_F(DealStartTest, ContinueOpensAPlayScreenThatRestoresAndANewDealOneThatDeals) {
    world.app();
    world.driver().runSeconds(1.2);
    startNewDeal(11);
    world.driver().runSeconds(2);
    ASSERT_NE(playScreen(), nullptr);
    playScreen()->saveCurrentGame();
    std::string saved = world.store().getString(std::string(storeKeys::gameData), "");
    // The continue below needs a real saved game, so the test stops here if saving left the store
    // at NODATA.
    ASSERT_NE(saved, "NODATA");

    continueLastGame();
    world.driver().runFrames(1);
    ASSERT_NE(playScreen(), nullptr);
    EXPECT_TRUE(GameApp::shared()->getConfig()->getisGameContinue());
    // Deal 11 started with no saved game to give up and the continue counts nothing, so the key is
    // still unwritten and reads -1.
    EXPECT_EQ(storedInt(storeKeys::scoresPlayCount), -1) << "a continue gives nothing up";

    startNewDeal(12);
    world.driver().runFrames(1);
    EXPECT_FALSE(GameApp::shared()->getConfig()->getisGameContinue());
    EXPECT_EQ(storedInt(storeKeys::currentPlayNum), 12);
    // Deal 12 replaces the game saved above, and that is the first one to be counted.
    EXPECT_EQ(storedInt(storeKeys::scoresPlayCount), 1);
}

} // namespace

// Without the resource pack every picture is missing: each screen still builds at scale 1,
// says so in the log, and its back key still does its work.

#include "tests/game/app/GameWorld.h"

#include "game/screens/PWKGameLoseLayer.h"
#include "game/screens/PWKGamePauseLayer.h"
#include "game/screens/PWKGameWinLayer.h"

#include "engine/base/LogRecorder.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

namespace {

// Searches the direct children and returns the first of the wanted type, or null. The node itself
// must not be null.
template <typename Screen> Screen* firstIn(engine::Node* node) {
    for (const auto& child : node->children()) {
        if (auto* found = dynamic_cast<Screen*>(child.get())) {
            return found;
        }
    }
    return nullptr;
}

class MissingPictures : public ::testing::Test {
protected:
    MissingPictures() {
        world.app();
        // A plain scene with one layer gives the pause screen something to return to and the lose
        // panel a parent. The frame makes it the running scene.
        auto scene = engine::makeRef<engine::Scene>();
        table = engine::makeRef<engine::Layer>();
        scene->addChild(table);
        director().replaceScene(scene);
        world.driver().runFrames(1);
    }
    engine::Director& director() { return world.driver().director(); }

    testing_world::GameWorld world;
    engine::RefPtr<engine::Layer> table;
    // Members are built before the constructor body runs, so the log is already recording then.
    // Being last, it is also destroyed first, and world, which the others depend on, goes last.
    engine::LogRecorder log;
};

TEST_F(MissingPictures, TheWinScreenRecordsTheWinAndLeavesByTheBackKey) {
    director().replaceScene(PWKGameWinLayer::scene());
    world.driver().runFrames(1);
    auto* screen = firstIn<PWKGameWinLayer>(director().runningScene());
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->getviewScale(), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "win screen has no background picture"));
    // Read before the back key is sent: showing the screen records the win, not leaving it.
    EXPECT_EQ(PWKResourceManager::defaultResourceManager()->getgameScoreWon(), 1);
    world.driver().backKey();
    world.driver().runFrames(1);
    EXPECT_EQ(firstIn<PWKGameWinLayer>(director().runningScene()), nullptr);
}

TEST_F(MissingPictures, ThePauseScreenResumesByTheBackKey) {
    // Kept for comparison, as resuming must bring back this very scene and not a new one.
    engine::Scene* below = director().runningScene();
    director().pushScene(PWKGamePauseLayer::scene());
    world.driver().runFrames(1);
    auto* screen = firstIn<PWKGamePauseLayer>(director().runningScene());
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->getviewScale(), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "pause screen has no background picture"));
    world.driver().backKey();
    world.driver().runFrames(1);
    EXPECT_EQ(director().runningScene(), below);
}

TEST_F(MissingPictures, TheLosePanelPlaysOnByTheBackKey) {
    auto panel = PWKGameLoseLayer::create();
    table->addChild(panel, 10000);
    EXPECT_FLOAT_EQ(panel->getviewScale(), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "lose panel has no background picture"));
    // Set by hand because no game was lost here; the back key has to clear it.
    world.app().setisGameOver(true);
    world.driver().backKey();
    // No frame is needed, since the panel takes itself off the table at once. The local reference
    // keeps it readable.
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_FALSE(world.app().getisGameOver());
    EXPECT_TRUE(world.app().getisLoseContinue());
}

} // namespace

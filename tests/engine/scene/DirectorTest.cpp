/*
 * Checks how the director changes scenes, passes on size, touches and the back key, pauses, purges
 * and ends, using a headless driver that steps frames by hand. runWithScene takes effect at once,
 * while replace, push and pop leave a request that the next frame boundary carries out, which is
 * why the tests run a frame before they look at the result. The probe layers count enters, exits
 * and input, and these counts show what each change did.
 */
#include "engine/actions/Actions.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A layer that counts what reaches it.
class ProbeLayer : public Layer {
public:
    int enters = 0, exits = 0, backKeys = 0, touches = 0;
    void onEnter() override {
        // The base class goes first here and in onExit, so its own work is done when the change is
        // counted; without the call that work would be lost.
        Layer::onEnter();
        ++enters;
    }
    void onExit() override {
        Layer::onExit();
        ++exits;
    }
    void backKeyPressed() override { ++backKeys; }
    void touchesBegan(const TouchSet&) override { ++touches; }
};

struct SceneWithProbe {
    RefPtr<Scene> scene = makeRef<Scene>();
    RefPtr<ProbeLayer> probe = makeRef<ProbeLayer>();
    SceneWithProbe() { scene->addChild(probe); }
};

class DirectorTest : public ::testing::Test {
protected:
    DirectorTest() { director().runWithScene(first.scene); }
    Director& director() { return driver.director(); }

    HeadlessDriver driver{{480, 320}};
    SceneWithProbe first;
    SceneWithProbe second;
};

TEST_F(DirectorTest, ScenesAndLayersTakeTheWindowSize) {
    EXPECT_EQ(first.scene->contentSize(), (Size{480, 320}));
    EXPECT_EQ(first.probe->contentSize(), (Size{480, 320}));
    EXPECT_EQ(first.scene->boundingBox(), Rect(0, 0, 480, 320));
}

// Covered scenes are laid out again too, so that popping back shows them at the new size; a
// layer of its own size keeps it.
TEST_F(DirectorTest, AResizeReachesEveryScene) {
    director().pushScene(second.scene);
    driver.runFrames(1);
    auto panel = makeRef<Layer>();
    panel->setContentSize({100, 50});
    second.scene->addChild(panel);
    struct Case {
        Size asked;
        Size kept;
    };
    // The cases build on one another: the second repeats a size, and the third has a zero width,
    // which the director ignores and so keeps 1024x768 from before.
    for (const Case& c : {Case{{1024, 768}, {1024, 768}}, Case{{1024, 768}, {1024, 768}},
                          Case{{0, 768}, {1024, 768}}, Case{{2400, 1080}, {2400, 1080}}}) {
        director().resize(c.asked);
        EXPECT_EQ(director().winSize(), c.kept);
        for (const SceneWithProbe* s : {&first, &second}) {
            EXPECT_EQ(s->scene->contentSize(), c.kept);
            EXPECT_EQ(s->probe->contentSize(), c.kept);
        }
        EXPECT_EQ(panel->contentSize(), (Size{100, 50}));
    }
}

TEST_F(DirectorTest, ReplaceAskedDuringAFrameTakesEffectAtItsBoundary) {
    Scene* seenInside = nullptr;
    // The request is made from inside a timer. The running scene must stay the same until the
    // frame is over, or the timer would go on in a layer that had already left.
    first.probe->schedule("swap", [&](float) {
        director().replaceScene(second.scene);
        seenInside = director().runningScene();
        first.probe->unschedule("swap");
    });
    driver.runFrames(1);
    EXPECT_EQ(seenInside, first.scene.get());
    EXPECT_EQ(director().runningScene(), second.scene.get());
    EXPECT_EQ(first.probe->exits, 1);
    EXPECT_FALSE(first.probe->isRunning());
    EXPECT_EQ(second.probe->enters, 1);
}

TEST_F(DirectorTest, RequestsOutsideAFrameWaitForTheNextBoundary) {
    director().replaceScene(second.scene);
    EXPECT_EQ(director().runningScene(), first.scene.get());
    driver.runFrames(1);
    EXPECT_EQ(director().runningScene(), second.scene.get());
}

TEST_F(DirectorTest, PushThenPopBringsTheCoveredSceneBack) {
    int ticks = 0;
    first.probe->schedule("tick", [&](float) { ++ticks; });
    // A move of one second that 60 frames are enough to finish; it has only begun when the scene
    // is covered.
    first.probe->runAction(moveBy(1, {60, 0}));
    driver.runFrames(10);

    director().pushScene(second.scene);
    driver.runFrames(1);
    EXPECT_EQ(director().runningScene(), second.scene.get());
    EXPECT_EQ(first.probe->exits, 1);
    int ticksWhenCovered = ticks;
    Point whereCovered = first.probe->position();
    driver.runFrames(30);
    EXPECT_EQ(ticks, ticksWhenCovered) << "a covered scene's timers stand still";
    EXPECT_EQ(first.probe->position(), whereCovered) << "and its actions too";

    director().popScene();
    driver.runFrames(1);
    EXPECT_EQ(director().runningScene(), first.scene.get());
    EXPECT_EQ(first.probe->enters, 2);
    EXPECT_EQ(second.probe->exits, 1);
    driver.runFrames(60);
    // The timer goes on from where it stood without making up for the 30 covered frames: 60
    // frames, 60 more ticks. The move likewise ends at its target.
    EXPECT_EQ(ticks, ticksWhenCovered + 60);
    EXPECT_EQ(first.probe->position(), (Point{60, 0}));
}

TEST_F(DirectorTest, RequestsInOneFrameApplyInTheOrderAsked) {
    director().pushScene(second.scene);
    director().popScene();
    driver.runFrames(1);
    EXPECT_EQ(director().runningScene(), first.scene.get());
    // Both requests are carried out at the same boundary: the second scene enters once and leaves
    // once, so the pair does not cancel out to nothing.
    EXPECT_EQ(second.probe->enters, 1);
    EXPECT_EQ(second.probe->exits, 1);
}

TEST_F(DirectorTest, PoppingTheLastSceneEnds) {
    director().popScene();
    driver.runFrames(1);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(first.probe->exits, 1);
    driver.runFrames(1); // frames after the end do nothing
}

TEST_F(DirectorTest, EndEmptiesTheStack) {
    director().pushScene(second.scene);
    driver.runFrames(1);
    director().end();
    driver.runFrames(1);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(second.probe->exits, 1);
}

TEST_F(DirectorTest, PauseStopsTimersAndActionsButNotInput) {
    int ticks = 0;
    first.probe->schedule("tick", [&](float) { ++ticks; });
    first.probe->runAction(moveBy(1, {60, 0}));
    first.probe->setTouchEnabled(true);
    director().pause();
    driver.runFrames(20);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(first.probe->position(), (Point{0, 0}));
    driver.touchDown({10, 10});
    driver.touchUp({10, 10});
    EXPECT_EQ(first.probe->touches, 1);

    // The 20 paused frames are not made up: ticks goes from 0 to 60, not 80.
    director().resume();
    driver.runFrames(60);
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(first.probe->position(), (Point{60, 0}));
}

TEST_F(DirectorTest, PausedDirectorStillChangesScenes) {
    director().pause();
    director().replaceScene(second.scene);
    driver.runFrames(1);
    EXPECT_EQ(director().runningScene(), second.scene.get());
}

TEST_F(DirectorTest, BackKeyGoesToTheTopmostEnabledLayerOnly) {
    RefPtr<ProbeLayer> over = makeRef<ProbeLayer>();
    RefPtr<ProbeLayer> under = makeRef<ProbeLayer>();
    RefPtr<ProbeLayer> disabledOnTop = makeRef<ProbeLayer>();
    first.scene->addChild(over, 5);
    first.scene->addChild(under, -1);
    // Highest of all but without the back key enabled, so it has to be passed over; first.probe
    // has not enabled it either.
    first.scene->addChild(disabledOnTop, 10);
    over->setBackKeyEnabled(true);
    under->setBackKeyEnabled(true);
    driver.backKey();
    EXPECT_EQ(over->backKeys, 1);
    EXPECT_EQ(under->backKeys, 0);
    EXPECT_EQ(disabledOnTop->backKeys, 0);

    over->setBackKeyEnabled(false);
    driver.backKey();
    EXPECT_EQ(under->backKeys, 1);
}

TEST_F(DirectorTest, CoveredSceneTakesNoTouchesUntilItIsBack) {
    first.probe->setTouchEnabled(true);
    director().pushScene(second.scene);
    driver.runFrames(1);
    driver.touchDown({1, 1});
    driver.touchUp({1, 1});
    EXPECT_EQ(first.probe->touches, 0);
    // setTouchEnabled is not called again after the pop, so the setting has to survive the scene's
    // exit and new enter.
    director().popScene();
    driver.runFrames(1);
    driver.touchDown({1, 1});
    driver.touchUp({1, 1});
    EXPECT_EQ(first.probe->touches, 1);
}

TEST_F(DirectorTest, BackKeyOnACoveredSceneIsNotDelivered) {
    // second.probe has not enabled the key, so a 0 here shows that the press is not passed down to
    // the scene beneath.
    first.probe->setBackKeyEnabled(true);
    director().pushScene(second.scene);
    driver.runFrames(1);
    driver.backKey();
    EXPECT_EQ(first.probe->backKeys, 0);
}

TEST_F(DirectorTest, PurgeCallsEveryHandlerOnceWhateverTimesItRegistered) {
    int purged = 0;
    director().addPurgeHandler("ones", [&] { ++purged; });
    director().addPurgeHandler("tens", [&] { purged += 10; });
    // A name registered twice still counts as one handler, so the sum is 1 + 10 = 11 and not 21.
    director().addPurgeHandler("tens", [&] { purged += 10; });
    director().purgeCachedData();
    EXPECT_EQ(purged, 11);
}

TEST(DirectorLifetime, DestroyingTheDirectorExitsTheRunningScene) {
    SceneWithProbe s;
    {
        // The driver lives in its own block so that the director is destroyed while s still holds
        // the scene and its probe, which can then be asked about it.
        HeadlessDriver driver({480, 320});
        driver.director().runWithScene(s.scene);
        s.probe->schedule("tick", [](float) {});
        driver.runFrames(1);
    }
    EXPECT_EQ(s.probe->exits, 1);
    EXPECT_FALSE(s.probe->isRunning());
    // Leaving stops the layer but does not remove its timers: it no longer runs, yet tick stays
    // scheduled and would be there on a later enter.
    EXPECT_TRUE(s.probe->isScheduled("tick"));
}

} // namespace
} // namespace engine

/*
 * Checks when node timers fire, what they may do to themselves and to other nodes while firing,
 * and how long a host may sleep before something is due. The fixture puts one node into a running
 * scene. Tests then advance the director with even frames of 1/60 s from the driver, or with
 * measured times passed to mainLoop or runFrame, and count the calls. Timers belong to a node
 * under a string key and advance only while that node is in a running scene.
 */
#include "engine/actions/Actions.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

class SchedulerTest : public ::testing::Test {
protected:
    SchedulerTest() {
        driver.director().runWithScene(scene);
        scene->addChild(node);
    }

    HeadlessDriver driver{{480, 320}};
    RefPtr<Scene> scene = makeRef<Scene>();
    RefPtr<Node> node = makeRef<Node>();
};

struct IntervalCase {
    const char* name;
    // In seconds; zero fires on every frame.
    float interval;
    int frames;
    int fires;
};
void PrintTo(const IntervalCase& c, std::ostream* os) {
    *os << c.name;
}

// SchedulerTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TimerInterval : public SchedulerTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(TimerInterval, FiresAsOftenAsItsIntervalAllows) {
    int fires = 0;
    node->schedule(
        "t", [&](float) { ++fires; }, GetParam().interval);
    driver.runFrames(GetParam().frames);
    // Expected counts are the elapsed time divided by the interval: 3000 frames are 50 s, which at
    // 0.02 s gives 2500 calls, or five in every six frames.
    EXPECT_EQ(fires, GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(
    Scheduler, TimerInterval,
    ::testing::Values(
        // The frame interval as the game writes it, a float a little above 1/60.
        IntervalCase{"frameIntervalAsFloat", 1.0f / 60, 3600, 3600},
        IntervalCase{"zeroIsEveryFrame", 0, 100, 100},
        IntervalCase{"oneSecondBeforeItsTime", 1, 59, 0}, IntervalCase{"oneSecondOnTime", 1, 60, 1},
        IntervalCase{"oneSecondForTenSeconds", 1, 600, 10},
        IntervalCase{"everyOtherFrame", 2.0f / 60, 120, 60},
        // Fifty times a second is not a whole number of frames: most frames, not every one.
        IntervalCase{"fiftyTimesASecond", 0.02f, 3000, 2500},
        IntervalCase{"fortyTimesASecond", 0.025f, 3000, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, FrameIntervalTimerFiresEveryFrameOfAJitteryHost) {
    int fires = 0;
    node->schedule(
        "tick", [&](float) { ++fires; }, 1.0f / 60);
    // Several of these are shorter than 1/60 s. The 600 frames add up to 9.98 s, which holds only
    // 598 whole intervals, so summing time alone would miss calls.
    const double measured[] = {0.0160, 0.0173, 0.0166, 0.0152, 0.0181, 0.0166};
    for (int round = 0; round < 100; ++round) {
        for (double dt : measured) {
            driver.director().mainLoop(dt);
        }
    }
    EXPECT_EQ(fires, 600);
}

TEST_F(SchedulerTest, LongerTimerKeepsItsRateOnAJitteryHost) {
    int fires = 0;
    node->schedule(
        "second", [&](float) { ++fires; }, 1);
    // Sixty of these frames last 0.998 s. A timer that waited for a full second and then began
    // again from zero would need 61 frames a call and reach only 98 in the 6000 frames.
    const double measured[] = {0.0160, 0.0173, 0.0166, 0.0152, 0.0181, 0.0166}; // 0.0998 s
    for (int round = 0; round < 1000; ++round) {
        for (double dt : measured) {
            driver.director().mainLoop(dt);
        }
    }
    EXPECT_EQ(fires, 99); // in 99.8 s
}

// A host that rested runs long frames; one that input ended early must not fire a timer
// a long frame's half before its time.
TEST_F(SchedulerTest, LongerTimerFiresNoEarlierThanHalfAnIntervalAfterALongFrame) {
    std::vector<float> passed;
    node->schedule(
        "second", [&](float dt) { passed.push_back(dt); }, 1);
    // Half of this long frame would be 0.4 s, enough to fire at once if the tolerance grew with
    // the measured frame.
    driver.runFrame(0.8);
    EXPECT_TRUE(passed.empty()) << "0.2 s early";
    // The total is 0.995 s, short by 0.005 s. Half of the 1/60 s frame interval is about 0.008 s,
    // so the timer fires and is told 0.995.
    driver.runFrame(0.195);
    ASSERT_EQ(passed.size(), 1u) << "within half a frame of its time";
    EXPECT_NEAR(passed[0], 0.995, 1e-6);
    // Brings the total to 1.995 s, again 0.005 s before the second call is due at 2 s.
    driver.runFrame(1.0);
    EXPECT_EQ(passed.size(), 2u) << "a whole rest to the next";
}

TEST_F(SchedulerTest, EveryFrameFollowsTheDirectorsFrameInterval) {
    driver.director().setAnimationInterval(1.0 / 30);
    int fires = 0;
    node->schedule(
        "tick", [&](float) { ++fires; }, 1.0f / 30);
    // Half of these frames, 0.0304 s for one, are clearly shorter than 1/30 s, yet the timer must
    // fire on each of the 600.
    const double measured[] = {0.0320, 0.0346, 0.0332, 0.0304, 0.0362, 0.0332};
    for (int round = 0; round < 100; ++round) {
        for (double dt : measured) {
            driver.director().mainLoop(dt);
        }
    }
    EXPECT_EQ(fires, 600);
}

TEST_F(SchedulerTest, TimerIsToldTheTimeSinceItLastFired) {
    std::vector<float> passed;
    node->schedule(
        "t", [&](float dt) { passed.push_back(dt); }, 0.5f);
    driver.runFrames(60);
    ASSERT_EQ(passed.size(), 2u);
    // The callback gets the half second since its last call, not the 1/60 s of the current frame.
    EXPECT_NEAR(passed[0], 0.5f, 1e-4);
    EXPECT_NEAR(passed[1], 0.5f, 1e-4);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainChangesItsInterval) {
    int fires = 0;
    node->schedule(
        "t", [&](float) { ++fires; }, 1);
    // The same key replaces both callback and interval. With the old interval three frames would
    // fire nothing, with the old callback they would count 3.
    node->schedule(
        "t", [&](float) { fires += 10; }, 0);
    driver.runFrames(3);
    EXPECT_EQ(fires, 30);
}

TEST_F(SchedulerTest, TimerMayUnscheduleItselfWhileFiring) {
    int fires = 0;
    node->schedule("once", [&](float) {
        ++fires;
        // Removes the timer whose callback is still running, so the scheduler must cope with the
        // loss in the middle of its pass.
        node->unschedule("once");
    });
    driver.runFrames(5);
    EXPECT_EQ(fires, 1);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, TimerMayReplaceItselfWhileFiring) {
    std::vector<int> fired;
    node->schedule("t", [&](float) {
        fired.push_back(1);
        // The replacement waits for the next frame, so three frames give 1, 2, 2 and not two calls
        // in the first.
        node->schedule("t", [&](float) { fired.push_back(2); });
    });
    driver.runFrames(3);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 2}));
}

TEST_F(SchedulerTest, TimerUnscheduledByAnEarlierOneDoesNotFire) {
    RefPtr<Node> other = makeRef<Node>();
    scene->addChild(other);
    int otherFires = 0;
    // This timer runs before the other node's, so the other is taken off within the very frame in
    // which it was due.
    node->schedule("first", [&](float) { other->unscheduleAll(); });
    other->schedule("second", [&](float) { ++otherFires; });
    driver.runFrames(3);
    EXPECT_EQ(otherFires, 0);
}

TEST_F(SchedulerTest, TimerMayRemoveItsNodeForGood) {
    Node* raw = node.get();
    int fires = 0;
    // Captures a raw pointer because a RefPtr held by the node's own timer would keep the node
    // alive.
    raw->schedule("t", [raw, &fires](float) {
        ++fires;
        raw->removeFromParent();
    });
    // Leaves the scene holding the node, so removeFromParent gives up the tree's reference while
    // the node's own callback is still running.
    node.reset();
    driver.runFrames(3);
    EXPECT_EQ(fires, 1);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(SchedulerTest, TimerScheduledDuringAFrameStartsOnTheNext) {
    RefPtr<Node> other = makeRef<Node>();
    scene->addChild(other);
    int late = 0;
    node->schedule("t", [&](float) {
        // Without this check the second frame would schedule the timer again instead of letting
        // the first one fire.
        if (!other->isScheduled("late")) {
            other->schedule("late", [&](float) { ++late; });
        }
    });
    driver.runFrames(1);
    EXPECT_EQ(late, 0);
    driver.runFrames(1);
    EXPECT_EQ(late, 1);
}

TEST_F(SchedulerTest, TimerOfANodeOutsideTheSceneWaitsUntilItEnters) {
    RefPtr<Node> outside = makeRef<Node>();
    int fires = 0;
    outside->schedule("t", [&](float) { ++fires; });
    driver.runFrames(5);
    EXPECT_EQ(fires, 0);
    // The frames spent outside are not made up for: five more frames give five calls, not ten.
    scene->addChild(outside);
    driver.runFrames(5);
    EXPECT_EQ(fires, 5);
}

// A frame costs only the nodes that have something to advance.
TEST_F(SchedulerTest, NodesLeaveTheSchedulerWhenNothingIsLeftToAdvance) {
    Scheduler& scheduler = driver.director().scheduler();
    node->runAction(moveBy(0.1f, {1, 0}));
    RefPtr<Node> ticking = makeRef<Node>();
    scene->addChild(ticking);
    ticking->schedule("t", [](float) {});
    EXPECT_EQ(scheduler.attachedNodeCount(), 2u);
    // Six frames are 0.1 s, the whole length of the move.
    driver.runFrames(6);
    EXPECT_EQ(scheduler.attachedNodeCount(), 1u) << "the finished move leaves";
    ticking->unschedule("t");
    // After unschedule the count is read once a frame has passed, while the removal further down
    // must show at once.
    driver.runFrames(1);
    EXPECT_EQ(scheduler.attachedNodeCount(), 0u);

    ticking->schedule("t", [](float) {});
    ticking->removeFromParent();
    EXPECT_EQ(scheduler.attachedNodeCount(), 0u) << "a removed node leaves at once";
}

// How long a host may sleep: until the nearest timer, or what a rest says, and not at all
// while something moves or a timer that fires every frame has no rest to say.
TEST_F(SchedulerTest, SecondsUntilDueFollowsWhatTheNodesHaveToDo) {
    Director& director = driver.director();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(director.secondsUntilDue(), inf) << "nothing to do";

    node->schedule(
        "second", [](float) {}, 1);
    driver.runFrames(15);
    // Fifteen frames are 0.25 s, which leaves 0.75 s of the timer's second.
    EXPECT_NEAR(director.secondsUntilDue(), 0.75, 1e-6) << "the second's timer";

    double rest = 0.3;
    RefPtr<Node> ticking = makeRef<Node>();
    scene->addChild(ticking);
    ticking->schedule("tick", [](float) {});
    EXPECT_EQ(director.secondsUntilDue(), 0) << "a tick every frame with no rest";
    // The function is asked anew on each query, so changing rest below takes effect without
    // another call.
    ticking->setTimerRest("tick", [&] { return rest; });
    EXPECT_NEAR(director.secondsUntilDue(), 0.3, 1e-6) << "the tick rests";
    rest = 2;
    // The nearest of all is what counts: the smaller of 2 and 0.75.
    EXPECT_NEAR(director.secondsUntilDue(), 0.75, 1e-6) << "the second comes first";
    rest = -1;
    EXPECT_EQ(director.secondsUntilDue(), 0) << "a rest in the past is due now";
    rest = 2;
    ticking->schedule(
        "tick", [](float) {}, 0);
    EXPECT_NEAR(director.secondsUntilDue(), 0.75, 1e-6) << "scheduled again, it keeps its rest";
    ticking->unschedule("tick");

    node->runAction(moveBy(0.05f, {1, 0}));
    EXPECT_EQ(director.secondsUntilDue(), 0) << "an action about to start";
    // The move lasts three frames, so four finish it. With the fifteen before, 19 frames of the
    // timer's second have passed.
    driver.runFrames(4);
    EXPECT_NEAR(director.secondsUntilDue(), 1 - 19.0 / 60, 1e-6) << "the action is over";

    director.replaceScene(makeRef<Scene>());
    EXPECT_EQ(director.secondsUntilDue(), 0) << "a scene change waits for the next frame";
    driver.runFrames(1);
    // The second's timer belongs to a node of the old scene and no longer counts.
    EXPECT_EQ(director.secondsUntilDue(), inf) << "the new scene has nothing to do";
    director.pause();
    EXPECT_EQ(director.secondsUntilDue(), inf);
}

// A timer that fires later in the frame may give the resting one work: the rest is asked
// once the frame is over.
TEST_F(SchedulerTest, ARestIsAskedAfterTheFramesLastTimer) {
    bool busy = false;
    node->schedule("tick", [](float) {});
    node->setTimerRest("tick", [&] { return busy ? 0.0 : 5.0; });
    RefPtr<Node> later = makeRef<Node>();
    scene->addChild(later);
    later->schedule(
        "wake", [&](float) { busy = true; }, 0.5f);
    driver.runFrames(29);
    EXPECT_NEAR(driver.director().secondsUntilDue(), 0.5 - 29.0 / 60, 1e-6);
    // On frame 30 the tick fires first, while busy is still false, and then the wake timer sets
    // it. A rest asked at the tick would have said 5 and left the host asleep until the next wake,
    // 0.5 s later.
    driver.runFrames(1);
    EXPECT_EQ(driver.director().secondsUntilDue(), 0);
}

TEST(SchedulerWithoutDirector, TimersAreKeptUntilARunningSceneTakesTheNode) {
    RefPtr<Node> node = makeRef<Node>();
    int fires = 0;
    // No driver exists yet, so the node has to keep the timer itself and hand it over when it
    // enters the running scene.
    node->schedule("t", [&](float) { ++fires; });
    EXPECT_TRUE(node->isScheduled("t"));

    HeadlessDriver driver({480, 320});
    RefPtr<Scene> scene = makeRef<Scene>();
    driver.director().runWithScene(scene);
    scene->addChild(node);
    driver.runFrames(2);
    EXPECT_EQ(fires, 2);
}

} // namespace
} // namespace engine

/*
 * Checks actions by running them on a node in a headless scene and reading the node after a
 * counted number of frames. At 60 frames a second a duration turns into an exact frame number, so
 * the tests can tell an action that ends a frame early from one that ends late. Two tables cover
 * the ending frame and the final state; the single tests cover easing, leftover time, repeats,
 * stopping, callbacks that change their own node, and nodes outside a running scene.
 */
#include "engine/actions/Actions.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A running scene at 60 frames a second with one node on it.
class ActionTest : public ::testing::Test {
protected:
    ActionTest() {
        driver.director().runWithScene(scene);
        scene->addChild(node);
    }

    // Members are built in this order and destroyed in reverse, so the driver exists before the
    // scene and node and outlives the fixture's references to them.
    HeadlessDriver driver{{480, 320}};
    RefPtr<Scene> scene = makeRef<Scene>();
    RefPtr<Node> node = makeRef<Node>();
};

// Half a second is 30 frames. After 29 the node is still short of x = 100, and the last step must
// land on the target exactly, with no rounding left over.
TEST_F(ActionTest, MoveToReachesItsTargetExactlyOnTheThirtiethFrame) {
    node->setPosition(0, 0);
    node->runAction(moveTo(0.5f, {100, 50}));
    driver.runFrames(29);
    EXPECT_LT(node->position().x, 100);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    driver.runFrames(1);
    EXPECT_EQ(node->position(), (Point{100, 50}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The maker is a plain function pointer, so each test builds a fresh action when it runs; the
// lambdas in the table can therefore capture nothing.
struct EndCase {
    std::string name;
    RefPtr<FiniteTimeAction> (*make)();
    int lastFrame; // the frame on which the action is done, at 1/60 s
};
// gtest finds this by argument lookup and prints the case's name where it would otherwise dump the
// struct's bytes.
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class ActionEndsOnFrame : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

// For a last frame of 1 the first run is zero frames long, so the first check then shows that a
// newly run action counts as running at once.
TEST_P(ActionEndsOnFrame, NotBeforeAndNotAfter) {
    node->runAction(GetParam().make());
    driver.runFrames(GetParam().lastFrame - 1);
    EXPECT_EQ(node->numberOfRunningActions(), 1u) << "ended early";
    driver.runFrames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << "ended late";
}

// The frame is the duration times 60: the sequence takes 15 + 15 = 30, the repeat 3 * 6 = 18, and
// easing leaves the length unchanged. Actions without a duration still need one frame to be run
// and removed.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionEndsOnFrame,
    ::testing::Values(EndCase{"moveBy",
                              [] {
                                  return moveBy(0.25f, {10, 0});
                              },
                              15},
                      EndCase{"scaleTo", [] { return scaleTo(1.0f, 2); }, 60},
                      EndCase{"rotateBy", [] { return rotateBy(2.0f, 90); }, 120},
                      EndCase{"delayOneFrame", [] { return delayTime(1.0f / 60); }, 1},
                      EndCase{"sequence",
                              [] {
                                  return sequence({moveBy(0.25f, {1, 0}), delayTime(0.25f)});
                              },
                              30},
                      EndCase{"repeat",
                              [] {
                                  return repeat(moveBy(0.1f, {1, 0}), 3);
                              },
                              18},
                      EndCase{"easeOut",
                              [] {
                                  return easeOut(moveTo(0.5f, {1, 1}), 2);
                              },
                              30},
                      EndCase{"callFunc", [] { return callFunc([] {}); }, 1},
                      EndCase{"emptySequence", [] { return sequence({}); }, 1}),
    [](const auto& info) { return info.param.name; });

struct ResultCase {
    std::string name;
    RefPtr<FiniteTimeAction> (*make)();
    Point position;
    float scaleX, scaleY, rotation;
};
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class ActionResult : public ActionTest, public ::testing::WithParamInterface<ResultCase> {};

// The start at (5, 5) with rotation 10 tells relative actions from absolute ones: moveBy adds to
// it, moveTo ignores it. The 120 frames are two seconds, longer than the longest case, so the
// values are also shown to stay put after the end.
TEST_P(ActionResult, LeavesTheNodeAtItsEnd) {
    node->setPosition(5, 5);
    node->setRotation(10);
    node->runAction(GetParam().make());
    driver.runFrames(120);
    EXPECT_FLOAT_EQ(node->position().x, GetParam().position.x);
    EXPECT_FLOAT_EQ(node->position().y, GetParam().position.y);
    EXPECT_FLOAT_EQ(node->scaleX(), GetParam().scaleX);
    EXPECT_FLOAT_EQ(node->scaleY(), GetParam().scaleY);
    EXPECT_FLOAT_EQ(node->rotation(), GetParam().rotation);
}

// Expected values include the starting state: moveBy gives 5 + 10 = 15 and 5 - 20 = -15, rotateBy
// gives 10 + 90 = 100. In the sequence the second move starts from the first one's target, so x is
// 50 - 10 = 40.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionResult,
    ::testing::Values(
        ResultCase{"moveBy",
                   [] {
                       return moveBy(0.3f, {10, -20});
                   },
                   {15, -15},
                   1,
                   1,
                   10},
        ResultCase{"scaleUniform", [] { return scaleTo(0.2f, 0.5f); }, {5, 5}, 0.5f, 0.5f, 10},
        ResultCase{"scalePerAxis", [] { return scaleTo(0.2f, 2, 3); }, {5, 5}, 2, 3, 10},
        ResultCase{"rotateBy", [] { return rotateBy(0.5f, 90); }, {5, 5}, 1, 1, 100},
        // Each round starts from where the last one ended.
        ResultCase{"repeatMoveBy",
                   [] {
                       return repeat(moveBy(0.1f, {1, 2}), 4);
                   },
                   {9, 13},
                   1,
                   1,
                   10},
        ResultCase{"sequenceOfMoves",
                   [] {
                       return sequence({moveTo(0.2f, {50, 50}), moveBy(0.2f, {-10, 0})});
                   },
                   {40, 50},
                   1,
                   1,
                   10},
        ResultCase{"easedScale", [] { return easeOut(scaleTo(0.5f, 4), 3); }, {5, 5}, 4, 4, 10}),
    [](const auto& info) { return info.param.name; });

// Thirty of sixty frames is half the time, where a linear move would stand at 50.
TEST_F(ActionTest, EaseOutIsAheadOfLinearHalfway) {
    node->runAction(easeOut(moveTo(1.0f, {100, 0}), 2));
    driver.runFrames(30);
    // t' = sqrt(0.5)
    EXPECT_NEAR(node->position().x, 70.71f, 0.05f);
}

TEST_F(ActionTest, SequenceCarriesTheTimeLeftOverIntoTheNextStep) {
    // 0.075 s frames: the first 0.1 s step ends inside the second frame.
    driver.director().setAnimationInterval(0.075);
    node->runAction(sequence({moveBy(0.1f, {10, 0}), moveBy(0.1f, {0, 10})}));
    // Two frames make 0.15 s: 0.1 s finishes the first move and the other 0.05 s is half of the
    // second, hence y = 5. Were the rest dropped, y would still be 0 here.
    driver.runFrames(2);
    EXPECT_FLOAT_EQ(node->position().x, 10);
    EXPECT_NEAR(node->position().y, 5, 1e-4);
    // The third frame reaches 0.225 s, past the total of 0.2 s, and the end must not overshoot
    // (10, 10).
    driver.runFrames(1);
    EXPECT_EQ(node->position(), (Point{10, 10}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Each leg lasts 6 frames, so the node is at 6 and back at 0 every 12. Over 50 rounds, time lost
// or gained at each restart would add up and break the tolerance.
TEST_F(ActionTest, RepeatForeverNeverEndsAndKeepsItsRhythm) {
    node->runAction(repeatForever(sequence({moveBy(0.1f, {6, 0}), moveBy(0.1f, {-6, 0})})));
    for (int round = 0; round < 50; ++round) {
        driver.runFrames(6);
        EXPECT_NEAR(node->position().x, 6, 1e-3) << "round " << round;
        driver.runFrames(6);
        EXPECT_NEAR(node->position().x, 0, 1e-3) << "round " << round;
    }
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

// Both moves cover one unit a frame on separate axes, so stopping one shows on x alone while y
// goes on to 20 after 20 frames.
TEST_F(ActionTest, StopByTagStopsOnlyThatAction) {
    RefPtr<FiniteTimeAction> alongX = moveBy(1, {60, 0});
    alongX->setTag(1);
    RefPtr<FiniteTimeAction> alongY = moveBy(1, {0, 60});
    alongY->setTag(2);
    node->runAction(alongX);
    node->runAction(alongY);
    driver.runFrames(10);
    node->stopActionByTag(1);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    EXPECT_EQ(node->getActionByTag(2), alongY.get());
    float frozenX = node->position().x;
    driver.runFrames(10);
    EXPECT_FLOAT_EQ(node->position().x, frozenX);
    EXPECT_NEAR(node->position().y, 20, 1e-3);
}

// Five more frames after the stop show that neither the position nor the list of running actions
// changes again.
TEST_F(ActionTest, StopAllActionsFreezesTheNode) {
    node->runAction(moveBy(1, {60, 0}));
    node->runAction(rotateBy(1, 60));
    driver.runFrames(5);
    node->stopAllActions();
    Point at = node->position();
    driver.runFrames(5);
    EXPECT_EQ(node->position(), at);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallFuncRunsExactlyOnceWhenReached) {
    int calls = 0;
    std::int64_t calledOnFrame = -1;
    node->runAction(sequence({delayTime(0.1f), callFunc([&] {
                                  ++calls;
                                  // A delay of 0.1 s ends on frame 6. The director's count still
                                  // reads 5 while that frame's actions run, which is why one is
                                  // added.
                                  calledOnFrame = driver.director().frameCount() + 1;
                              })}));
    // Running far past the sixth frame would expose a second call.
    driver.runFrames(100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOnFrame, 6);
}

TEST_F(ActionTest, CallFuncInARepeatRunsOncePerRound) {
    int calls = 0;
    // Each round takes 3 frames, so the three rounds are over long before the 100 frames are.
    node->runAction(repeat(sequence({delayTime(0.05f), callFunc([&] { ++calls; })}), 3));
    driver.runFrames(100);
    EXPECT_EQ(calls, 3);
}

// The callback stops the very sequence that is stepping it. The sequence must notice and not go on
// to the move, or the node would leave (0, 0).
TEST_F(ActionTest, CallFuncMayStopTheActionsOfItsOwnNode) {
    node->runAction(
        sequence({callFunc([this] { node->stopAllActions(); }), moveBy(0.1f, {10, 0})}));
    driver.runFrames(20);
    EXPECT_EQ(node->position(), (Point{0, 0}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallFuncMayRemoveItsNodeForGood) {
    // The callbacks capture a raw pointer, because a counted one held by the node's own action
    // would keep the node alive and defeat the test.
    Node* raw = node.get();
    int after = 0;
    raw->runAction(
        sequence({callFunc([raw] { raw->removeFromParent(); }), callFunc([&after] { ++after; })}));
    node.reset(); // the scene holds the last reference
    driver.runFrames(3);
    EXPECT_TRUE(scene->children().empty());
    EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, ActionRunAgainDuringAFrameStartsOverOnTheNext) {
    RefPtr<FiniteTimeAction> slide = moveBy(0.5f, {30, 0});
    // This callback is run before the slide, so in frame 1 it stops and restarts an action that is
    // still waiting for its turn.
    node->runAction(callFunc([&] {
        node->stopAction(slide.get());
        node->runAction(slide);
    }));
    node->runAction(slide);
    driver.runFrames(1);
    EXPECT_EQ(node->position(), (Point{0, 0})) << "restarted in frame 1, first step in frame 2";
    // The 0.5 s slide takes its 30 steps in frames 2 to 31: after 30 frames in all it is still
    // running, after 31 it is done.
    driver.runFrames(29);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    driver.runFrames(1);
    EXPECT_EQ(node->position(), (Point{30, 0}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionOnANodeOutsideTheSceneWaitsUntilItEnters) {
    RefPtr<Node> later = makeRef<Node>();
    later->runAction(moveBy(0.5f, {30, 0}));
    driver.runFrames(10);
    EXPECT_EQ(later->position(), (Point{0, 0}));
    EXPECT_EQ(later->numberOfRunningActions(), 1u);
    later->setPosition(100, 0); // the move starts from where the node is when it enters
    scene->addChild(later);
    // The full 30 frames are needed after entering, as the 10 before it did not count: 100 + 30 =
    // 130.
    driver.runFrames(30);
    EXPECT_EQ(later->position(), (Point{130, 0}));
}

TEST_F(ActionTest, RemovingANodeStopsItsActions) {
    node->runAction(moveBy(1, {60, 0}));
    driver.runFrames(5);
    node->removeFromParent();
    // The fixture still holds a reference, so the node can be asked after its removal.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// This uses no fixture, so no scene is run and entering and leaving have to be called by hand, in
// pairs.
TEST(ActionWithoutDirector, IsKeptByTheNode) {
    RefPtr<Node> node = makeRef<Node>();
    node->runAction(moveTo(1, {1, 1}));
    RefPtr<Node> parent = makeRef<Node>();
    parent->addChild(node);
    parent->onEnter(); // no Director: nothing advances, nothing breaks
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    parent->onExit();
}

// Pixels take four bytes each, so one pixel needs 4 and the 8 by 8 textures below need 256.
RefPtr<Texture> onePixel() {
    return makeRef<Texture>(1, 1, std::vector<std::uint8_t>(4, 255));
}

TEST_F(ActionTest, AnimateGivesEachFrameItsShareAndEndsOnTheLast) {
    std::vector<SpriteFrame> frames;
    for (int i = 0; i < 3; ++i) {
        frames.push_back({makeRef<Texture>(8, 8, std::vector<std::uint8_t>(256, 0)),
                          Rect(static_cast<float>(i), 0, 4, 4)});
    }
    RefPtr<Sprite> sprite = makeRef<Sprite>(onePixel());
    scene->addChild(sprite);
    sprite->runAction(animate(frames, 0.3f)); // 6 frames of 1/60 s each
    // Every frame has its own texture, so comparing pointers tells which one is shown; -1 means
    // none of them.
    auto shown = [&] {
        for (int i = 0; i < 3; ++i) {
            if (sprite->texture() == frames[i].texture.get()) {
                EXPECT_EQ(sprite->textureRect(), frames[i].rect);
                return i;
            }
        }
        return -1;
    };
    // The picture changes on the frame that reaches the boundary: after frame 6 the time is 0.1 s
    // and the second one shows. The first is thus seen 5 times, the second 6 and the last 7.
    const int expected[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
    for (int frame = 0; frame < 18; ++frame) {
        driver.runFrames(1);
        EXPECT_EQ(shown(), expected[frame]) << "after frame " << frame + 1;
    }
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    // The last picture must stay once the action has ended.
    driver.runFrames(5);
    EXPECT_EQ(shown(), 2);
}

} // namespace
} // namespace engine

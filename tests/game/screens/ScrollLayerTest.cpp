/*
 * Drives a ScrollLayer with simulated touches and checks where its content comes to rest. Each
 * test builds a scene with view, moves fingers through drag or the driver, lets frames run and
 * reads contentY. Time passes only when frames run, sixty to a second, so the frame count of a
 * drag sets its speed and decides between a plain drag and a flick. A recorder under the view
 * shows which touches get past it.
 */
#include "tests/game/screens/ScreenFixture.h"

#include "game/screens/ScrollLayer.h"

#include "engine/scene/Layer.h"

#include <limits>
#include <vector>

namespace {

// Records the touches that reach the screen below the view.
class TouchRecorder : public engine::Layer {
public:
    TouchRecorder() { setTouchEnabled(true); }
    // Adds the number of touches in the set, not the number of calls, so two fingers reported
    // together count as two.
    void touchesBegan(const engine::TouchSet& touches) override { began += touches.size(); }
    void touchesEnded(const engine::TouchSet& touches) override { ended += touches.size(); }
    std::size_t began = 0;
    std::size_t ended = 0;
};

// A view 200 points high from y 100 of a 480 x 320 window; content 600 high unless told.
class ScrollLayerTest : public ::testing::Test, public ScreenFixture {
protected:
    static constexpr float viewHeight = 200;

    // Builds a new scene at each call and replaces the running one, so a test can start afresh
    // halfway. The scene owns both layers; the raw pointers kept here refer to the latest scene,
    // and those from an earlier call must not be used.
    ScrollLayer* view(float contentHeight = 600) {
        auto scene = engine::makeRef<engine::Scene>();
        auto below = engine::makeRef<TouchRecorder>();
        recorder = below.get();
        scene->addChild(below);
        auto scroll = engine::makeRef<ScrollLayer>(engine::Rect(0, 100, 480, viewHeight));
        scroll->setContentLayerSize({480, contentHeight});
        scrollLayer = scroll.get();
        scene->addChild(scroll);
        show<TouchRecorder>(scene);
        return scrollLayer;
    }
    // Measured from the view's bottom edge to the content's top edge. With content 600 high, 200
    // shows its top and 600 its bottom, and those are the limits in most tests.
    float contentY() const { return scrollLayer->getContentLayer()->position().y; }
    // A drag of dy points in the given number of frames, one move a frame.
    void drag(engine::Point from, float dx, float dy, int frames, int id = 0) {
        world.driver().touchDown(from, id);
        // A frame runs before each move, so the gesture lasts frames / 60 seconds: 60 frames take
        // one second. The last move reaches the full distance, and no frame runs after the
        // release, so callers see the content as the finger left it.
        for (int i = 1; i <= frames; ++i) {
            frame();
            world.driver().touchMove({from.x + dx * i / frames, from.y + dy * i / frames}, id);
        }
        world.driver().touchUp({from.x + dx, from.y + dy}, id);
    }

    TouchRecorder* recorder = nullptr;
    ScrollLayer* scrollLayer = nullptr;
};

TEST_F(ScrollLayerTest, ASlowDragInsideTheLimitsLeavesTheContentWhereItIs) {
    view();
    ASSERT_FLOAT_EQ(contentY(), viewHeight) << "the top of the content shown";
    // 100 points in a second is too slow for a flick, so the content stays at 200 + 100 = 300,
    // between the limits.
    drag({240, 150}, 0, 100, 60);
    EXPECT_FLOAT_EQ(contentY(), 300);
    world.driver().runSeconds(1);
    EXPECT_FLOAT_EQ(contentY(), 300);
    EXPECT_FALSE(scrollLayer->getIsTouch());
}

TEST_F(ScrollLayerTest, ASlowDragPastEitherEndSpringsBackInAThirdOfASecond) {
    struct Case {
        const char* name;
        float dy;
        float rest;
    };
    // Dragging by -50 leaves the content at 150, from where it returns to 200; dragging by 450
    // leaves it at 650, to return to 600. The second drag ends outside the view and is still
    // followed.
    const Case cases[] = {{"past the top", -50, viewHeight}, {"past the bottom", 450, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view();
        drag({240, 150}, 0, c.dy, 60);
        EXPECT_FLOAT_EQ(contentY(), viewHeight + c.dy) << "dragging is not limited";
        EXPECT_TRUE(scrollLayer->getIsScrolling());
        world.driver().runFrames(9);
        EXPECT_NE(contentY(), c.rest) << "still on its way at 0.15 s";
        // The second nine frames bring the time to 0.3 seconds, when the content must be exactly
        // at its limit and no longer scrolling.
        world.driver().runFrames(9);
        EXPECT_FLOAT_EQ(contentY(), c.rest);
        EXPECT_FALSE(scrollLayer->getIsScrolling());
    }
}

TEST_F(ScrollLayerTest, AFlickCarriesOnByItsOwnDistanceThenSpringsBackIfTooFar) {
    view();
    // 120 points in 0.1 s: 1.2 points a millisecond.
    drag({240, 120}, 0, 120, 6);
    EXPECT_FLOAT_EQ(contentY(), 320);
    world.driver().runFrames(6);
    EXPECT_NEAR(contentY(), 440, 0.01) << "as far again, in the gesture's own time";
    view();
    // 200 + 240 = 440 at the release, and the flick adds another 240 to reach 680. That is 80
    // beyond the limit of 600, so the spring back follows only after the flick has run its full
    // distance.
    drag({240, 110}, 0, 240, 6);
    world.driver().runFrames(6);
    EXPECT_NEAR(contentY(), 680, 0.01);
    world.driver().runSeconds(0.4);
    EXPECT_FLOAT_EQ(contentY(), 600) << "then back to the bottom limit";
}

TEST_F(ScrollLayerTest, ATouchOfNoDurationHasNoSpeed) {
    view();
    // No frame runs between down and up, so the gesture takes no time and distance divided by time
    // would have no finite value. The 100 points moved still count.
    world.driver().touchDown({240, 150});
    world.driver().touchMove({240, 250});
    world.driver().touchUp({240, 250});
    EXPECT_FLOAT_EQ(contentY(), 300);
    world.driver().runSeconds(1);
    EXPECT_FLOAT_EQ(contentY(), 300) << "no flick";
}

TEST_F(ScrollLayerTest, ALockedAxisNeverMoves) {
    view()->setLockHorizontal(true);
    float x = scrollLayer->getContentLayer()->position().x;
    // The drag is diagonal on purpose: its 90 points sideways are dropped while its 40 points
    // upward still move the content from 200 to 240.
    drag({240, 150}, 90, 40, 30);
    EXPECT_FLOAT_EQ(scrollLayer->getContentLayer()->position().x, x);
    EXPECT_FLOAT_EQ(contentY(), 240);
}

TEST_F(ScrollLayerTest, ShortContentRestsOnTheBottomEdgeOfTheView) {
    // Content of 80 is shorter than the view, so the position that shows its top, 200, lies above
    // the one that shows its bottom, 80; the bottom one wins.
    view(80);
    drag({240, 150}, 0, 10, 30);
    world.driver().runSeconds(0.5);
    // Its top edge 80 above the view's bottom: its bottom edge on the view's.
    EXPECT_FLOAT_EQ(contentY(), 80);
}

TEST_F(ScrollLayerTest, TouchesOutsideTheViewReachTheOtherHandlersAndTakenOnesToo) {
    view();
    // The touch starts below the view and ends inside it, at y 150. Where it starts decides, so
    // entering the view later does not move the content.
    drag({240, 50}, 0, 100, 10);
    EXPECT_FLOAT_EQ(contentY(), viewHeight) << "a touch below the view moves nothing";
    EXPECT_EQ(recorder->began, 1u);
    drag({240, 150}, 0, 50, 30);
    EXPECT_FLOAT_EQ(contentY(), 250);
    EXPECT_EQ(recorder->began, 2u) << "the view does not swallow what it takes";
}

TEST_F(ScrollLayerTest, ASecondFingerCannotTakeOver) {
    view();
    world.driver().touchDown({240, 150}, 0);
    frame();
    world.driver().touchMove({240, 200}, 0);
    // The second finger lands inside the view, where it would be taken if the first were not
    // already down. Neither its long move nor its release may affect the content.
    world.driver().touchDown({100, 150}, 1);
    frame();
    world.driver().touchMove({100, 600}, 1);
    world.driver().touchUp({100, 600}, 1);
    EXPECT_FLOAT_EQ(contentY(), 250);
    EXPECT_TRUE(scrollLayer->getIsTouch()) << "the first finger still holds it";
    // Half a second passes so that the release is slow: 90 points in all over 32 frames, too slow
    // for a flick.
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    world.driver().touchMove({240, 240}, 0);
    world.driver().touchUp({240, 240}, 0);
    EXPECT_FLOAT_EQ(contentY(), 290);
    world.driver().runSeconds(1);
    EXPECT_FLOAT_EQ(contentY(), 290) << "inside the limits";
}

TEST_F(ScrollLayerTest, WithTouchDispatchSetTheViewTakesNoTouch) {
    view()->setTouchDispatch(true);
    drag({240, 150}, 0, 80, 30);
    EXPECT_FLOAT_EQ(contentY(), viewHeight);
}

TEST_F(ScrollLayerTest, TheVerticalIndicatorRunsDownAsTheContentMovesUp) {
    view();
    scrollLayer->setShowsHorizontalScrollIndicator(false);
    frame();
    engine::ColourLayer* bar = scrollLayer->getVerticalScrollIndicator();
    // The view's height times its share of the content: 200 * 200 / 600, about 66.7 points.
    float length = viewHeight * viewHeight / 600;
    EXPECT_FLOAT_EQ(bar->contentSize().height, length);
    EXPECT_FLOAT_EQ(bar->boundingBox().maxY(), viewHeight);
    EXPECT_FALSE(scrollLayer->getHorizontalScrollIndicator()->isVisible());
    // Moves the content from 200 to 600, its full range, slowly enough not to flick; the bar must
    // then have gone from the top of the view to the bottom.
    drag({240, 110}, 0, 400, 120);
    world.driver().runSeconds(0.5);
    ASSERT_FLOAT_EQ(contentY(), 600);
    EXPECT_NEAR(bar->boundingBox().minY(), 0, 0.01);
}

// The bar is the view's share of the content, so content shorter than the view gives a bar
// longer than the view; resting with its bottom on the view's, the bar covers the whole view.
TEST_F(ScrollLayerTest, ShortContentGivesABarLongerThanTheView) {
    view(100);
    scrollLayer->setShowsHorizontalScrollIndicator(false);
    drag({240, 150}, 0, 30, 30);
    world.driver().runSeconds(0.5);
    ASSERT_FLOAT_EQ(contentY(), 100) << "its bottom edge on the view's";
    frame();
    engine::Rect bar = scrollLayer->getVerticalScrollIndicator()->boundingBox();
    // 200 * 200 / 100 = 400, twice the height of the view, so the bar has to reach both edges or
    // beyond them.
    EXPECT_FLOAT_EQ(bar.size.height, viewHeight * viewHeight / 100);
    EXPECT_LE(bar.minY(), 0);
    EXPECT_GE(bar.maxY(), viewHeight);
}

// A host may sleep while the content stands still; moved by a key or an action, the view is
// due at once, so the indicators follow in the next frame.
TEST_F(ScrollLayerTest, TheIndicatorsRestWhileTheContentStandsStill) {
    const double never = std::numeric_limits<double>::infinity();
    view();
    frame();
    // An infinite wait means nothing is scheduled, so a host may sleep until some input arrives.
    EXPECT_EQ(director().secondsUntilDue(), never);
    scrollLayer->scrollBy({0, 40});
    EXPECT_EQ(director().secondsUntilDue(), 0) << "moved by a key";
    frame();
    EXPECT_EQ(director().secondsUntilDue(), never);
    // 120 points in three frames is 2.4 points a millisecond, a flick, so the view stays due after
    // the finger is gone. The two seconds that follow leave time for the flick and any spring back
    // to end.
    drag({240, 150}, 0, -120, 3);
    frame();
    EXPECT_EQ(director().secondsUntilDue(), 0) << "a flick carries on";
    world.driver().runSeconds(2);
    EXPECT_EQ(director().secondsUntilDue(), never);
}

} // namespace

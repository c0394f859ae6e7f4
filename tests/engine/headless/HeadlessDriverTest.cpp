/*
 * Runs the engine without a window: the driver owns a Director and a virtual clock, and time moves
 * only when a test asks for frames. A test builds a scene, gives it to the Director, then runs
 * frames or injects input and looks at what the scene recorded. Since no real time is involved,
 * clock readings can be compared exactly.
 */
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HeadlessDriver, FramesAdvanceTheInstalledVirtualClock) {
    HeadlessDriver driver({480, 320});
    EXPECT_EQ(&Clock::current(), &driver.clock());
    std::vector<std::int64_t> seen;
    RefPtr<Scene> scene = makeRef<Scene>();
    // The timer reads the clock through the global access point, not through the driver, so this
    // also shows that the driver's clock is the installed one.
    scene->schedule(
        "t", [&](float) { seen.push_back(Clock::current().monotonicMs()); }, 0.5f);
    driver.director().runWithScene(scene);
    // 1.5 seconds at 60 frames a second are 90 frames, in which a timer of half a second fires
    // three times.
    driver.runSeconds(1.5);
    EXPECT_EQ(driver.director().frameCount(), 90);
    EXPECT_EQ(driver.clock().monotonicMs(), 1500);
    // Timers see the clock of their own frame.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{500, 1000, 1500}));
}

TEST(HeadlessDriver, IdleFramesPassTimeButRunNoFrame) {
    HeadlessDriver driver({480, 320});
    int fired = 0;
    RefPtr<Scene> scene = makeRef<Scene>();
    scene->schedule("t", [&](float) { ++fired; });
    driver.director().runWithScene(scene);
    driver.runFrames(2);
    // The clock goes on for 600 frames while the Director is not run, so neither the timer nor the
    // frame count moves.
    driver.idleFrames(600);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(driver.director().frameCount(), 2);
    // 602 frames of a sixtieth are 10033 whole milliseconds. Rounding each frame down to 16 ms
    // before adding would give only 9632, so the fraction must be carried along.
    EXPECT_EQ(driver.clock().monotonicMs(), 602 * 1000 / 60);
    // After ten idle seconds the timer fires once, not once for each frame missed.
    driver.runFrames(1);
    EXPECT_EQ(fired, 3);
}

TEST(HeadlessDriver, UsesTheDirectorsIntervalAndWindowSize) {
    HeadlessDriver driver({800, 480});
    EXPECT_EQ(driver.director().winSize(), (Size{800, 480}));
    driver.director().setAnimationInterval(0.1);
    // Five frames of the new interval of 0.1 seconds make 500 ms; at the default rate they would
    // make about 83.
    driver.runFrames(5);
    EXPECT_EQ(driver.clock().monotonicMs(), 500);
}

TEST(HeadlessDriver, DrawsEachFrameOnTheCanvasGiven) {
    RecordingCanvas canvas;
    // The canvas is declared before the driver and so outlives it, which matters because the
    // driver is given only its address.
    HeadlessDriver driver({480, 320}, &canvas);
    RefPtr<Scene> scene = makeRef<Scene>();
    // The layer is the only thing that draws, one quad a frame, so three frames leave three quads.
    scene->addChild(makeRef<ColourLayer>(Colour4{0, 0, 0, 255}, Size{10, 10}));
    driver.director().runWithScene(scene);
    driver.runFrames(3);
    EXPECT_EQ(canvas.quads.size(), 3u);
}

// Writes each touch as event, id and x cut to a whole number, as in "down 7 4". A different x in
// every call shows which call an entry came from.
class TouchLog : public Layer {
public:
    std::vector<std::string> events;
    void touchesBegan(const TouchSet& s) override { note("down", s); }
    void touchesMoved(const TouchSet& s) override { note("move", s); }
    void touchesEnded(const TouchSet& s) override { note("up", s); }
    void touchesCancelled(const TouchSet& s) override { note("cancel", s); }
    void backKeyPressed() override { events.push_back("back"); }

private:
    void note(const char* what, const TouchSet& s) {
        for (const Touch* t : s) {
            events.push_back(std::string(what) + " " + std::to_string(t->id) + " " +
                             std::to_string(static_cast<int>(t->location.x)));
        }
    }
};

TEST(HeadlessDriver, InjectsTouchesAndTheBackKey) {
    HeadlessDriver driver({480, 320});
    RefPtr<Scene> scene = makeRef<Scene>();
    RefPtr<TouchLog> log = makeRef<TouchLog>();
    log->setTouchEnabled(true);
    log->setBackKeyEnabled(true);
    scene->addChild(log);
    driver.director().runWithScene(scene);
    // No frame is run in this test, so the events must be delivered within the calls themselves.
    // Without an id the touch is number 0, and a given id has to be repeated when that touch is
    // cancelled.
    driver.touchDown({1, 0});
    driver.touchMove({2, 0});
    driver.touchUp({3, 0});
    driver.touchDown({4, 0}, 7);
    driver.touchCancel({5, 0}, 7);
    driver.backKey();
    EXPECT_EQ(log->events, (std::vector<std::string>{"down 0 1", "move 0 2", "up 0 3", "down 7 4",
                                                     "cancel 7 5", "back"}));
}

} // namespace
} // namespace engine

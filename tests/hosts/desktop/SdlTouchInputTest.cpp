/*
 * Feeds hand-made SDL mouse and finger events to SdlTouchInput and compares the touches it
 * reports, as text lines, with the expected ones. Handling a finger event may hold it back so that
 * fingers of one moment come out together, and a flush hands on what is still held. Mouse
 * positions come in window pixels and finger positions as fractions of the window, both with y
 * down, while touches are reported in points of the picture with y up.
 */
#include "hosts/desktop/SdlTouchInput.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hosts {
namespace {

// One line an event: "moved 1 400,240 2 0,0" for fingers 1 and 2.
class TouchLog : public TouchSink {
public:
    void touchesBegan(const engine::TouchPoints& t) override { note("began", t); }
    void touchesMoved(const engine::TouchPoints& t) override { note("moved", t); }
    void touchesEnded(const engine::TouchPoints& t) override { note("ended", t); }
    void touchesCancelled(const engine::TouchPoints& t) override { note("cancelled", t); }

    std::vector<std::string> lines;

private:
    // Fingers are written in the order they arrive in, so the expected lines also fix the order
    // within one event.
    void note(const char* what, const engine::TouchPoints& touches) {
        std::ostringstream line;
        line << what;
        for (const engine::TouchPoint& t : touches) {
            line << ' ' << t.id << ' ' << t.location.x << ',' << t.location.y;
        }
        lines.push_back(line.str());
    }
};

// `which` tells a real mouse from SDL_TOUCH_MOUSEID, the id SDL puts on mouse events it makes out
// of touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// A finger event at a moment (ms) of a touch device.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, Uint32 moment = 0,
                 SDL_TouchID device = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.timestamp = moment;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = id;
    // A fraction of the window, bars included: y 0.875 of 800 is pixel 700, the lower edge of the
    // picture, and 0.125 is pixel 100, its upper edge.
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// An 800 x 480 picture in a 1000 x 800 window: scale 1.25, bars of 100 above and below.
class SdlTouchInputTest : public testing::Test {
protected:
    // A window pixel (x, y) thus becomes the point x / 1.25, (700 - y) / 1.25: (500, 400) is
    // 400,240 and (1000, 100) is 800,480.
    SdlTouchInputTest() { input_.setWindowSize({1000, 800}); }

    // The events as one turn of the window's loop: each handled, then the rest handed on.
    void feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) {
            // True means the event was of a kind the input deals with, even when it leads to no
            // touch, as with the right button.
            EXPECT_TRUE(input_.handle(event, log_));
        }
        input_.flush(log_);
    }

    SdlTouchInput input_{{800, 480}};
    TouchLog log_;
};

TEST_F(SdlTouchInputTest, TheLeftButtonIsTouchZeroInPointsWithYUp) {
    // The motions before the press and after the release leave no line: the mouse is a touch only
    // while its left button is down.
    feed({mouseMotion(500, 400), mouseButton(SDL_MOUSEBUTTONDOWN, 0, 700), mouseMotion(500, 400),
          mouseButton(SDL_MOUSEBUTTONUP, 1000, 100), mouseMotion(10, 10)});
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"began 0 0,0", "moved 0 400,240", "ended 0 800,480"}));
}

TEST_F(SdlTouchInputTest, OtherButtonsAndMouseEventsMadeFromFingersAreIgnored) {
    // Were the mouse events made from a finger taken as well, one finger would count as two
    // touches.
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 500, 400, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONDOWN, 500, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseMotion(600, 400, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SdlTouchInputTest, ATouchStartsOnlyOnThePictureAndIsHeldToItsEdges) {
    // The press at y 50 is in the upper bar, which ends at 100, so neither it nor its release is
    // reported. A touch that began on the picture is clamped instead of lost: (-100, 790) becomes
    // 0,0 and (1100, 0) becomes 800,480.
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 500, 50), mouseButton(SDL_MOUSEBUTTONUP, 500, 50),
          mouseButton(SDL_MOUSEBUTTONDOWN, 500, 400), mouseMotion(-100, 790),
          mouseButton(SDL_MOUSEBUTTONUP, 1100, 0)});
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"began 0 400,240", "moved 0 0,0", "ended 0 800,480"}));
}

TEST_F(SdlTouchInputTest, FingersTakeTheSmallestFreeIdFromOne) {
    // Finger 77 gets id 1 and finger 12 id 2; when 77 lifts, finger 5 takes the freed 1. Finger 99
    // never came down, so its motion is dropped.
    feed({finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f, 1), finger(SDL_FINGERDOWN, 12, 0, 0.875f, 2),
          finger(SDL_FINGERUP, 77, 0.5f, 0.5f, 3), finger(SDL_FINGERDOWN, 5, 1, 0.125f, 4),
          finger(SDL_FINGERMOTION, 12, 0.5f, 0.5f, 5),
          finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f, 6)});
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"began 1 400,240", "began 2 0,0", "ended 1 400,240",
                                        "began 1 800,480", "moved 2 400,240"}));
}

TEST_F(SdlTouchInputTest, FingersOfOneMomentAreOneEvent) {
    // The two motions at moment 20 join, while the one at 30 stands alone. The lift lists id 2
    // before id 1, because finger 8 was fed first.
    feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f, 10), finger(SDL_FINGERDOWN, 8, 0, 0.875f, 10),
          finger(SDL_FINGERMOTION, 7, 1, 0.125f, 20), finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f, 20),
          finger(SDL_FINGERMOTION, 8, 0, 0.875f, 30)});
    feed({finger(SDL_FINGERUP, 8, 0, 0.875f, 40), finger(SDL_FINGERUP, 7, 1, 0.125f, 40)});
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"began 1 400,240 2 0,0", "moved 1 800,480 2 400,240",
                                        "moved 2 0,0", "ended 2 0,0 1 800,480"}));
}

TEST_F(SdlTouchInputTest, FingersThatCannotJoinTheEventHeldBackStartTheirOwn) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f, 10), finger(SDL_FINGERDOWN, 8, 0, 0.875f, 10),
          // another kind of change at the same moment
          finger(SDL_FINGERMOTION, 7, 1, 0.125f, 10),
          // the same finger again
          finger(SDL_FINGERMOTION, 7, 0, 0.875f, 10),
          // another touch device
          finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f, 10, 2),
          // the mouse comes between: the fingers before it go first
          finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f, 20), mouseButton(SDL_MOUSEBUTTONDOWN, 500, 400),
          finger(SDL_FINGERMOTION, 8, 0, 0.875f, 20)});
    // Both motions at moment 20 could have been one event, but the mouse press between them has
    // already sent the first.
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"began 1 400,240 2 0,0", "moved 1 800,480", "moved 1 0,0",
                                        "moved 2 400,240", "moved 1 400,240", "began 0 400,240",
                                        "moved 2 0,0"}));
    // Any other event hands on the fingers before it too.
    input_.handle(finger(SDL_FINGERUP, 7, 0.5f, 0.5f, 30), log_);
    // The answer is false because a key is not a touch, yet the held lift has gone out by then,
    // without a flush.
    EXPECT_FALSE(input_.handle(key, log_));
    EXPECT_EQ(log_.lines.back(), "ended 1 400,240");
}

TEST_F(SdlTouchInputTest, CancelAllEndsWhatIsDownWhereItLastWas) {
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 500, 400), mouseMotion(0, 700),
          finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    // Both touches are cancelled in one event at their last reported places, the mouse at 0,0 and
    // not where it was pressed. The release that follows finds nothing down and adds no line.
    input_.cancelAll(log_);
    feed({mouseButton(SDL_MOUSEBUTTONUP, 500, 400)});
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"began 0 400,240", "moved 0 0,0", "began 1 400,240",
                                        "cancelled 0 0,0 1 400,240"}));
}

TEST_F(SdlTouchInputTest, OtherEventsAreLeftToTheCaller) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(input_.handle(key, log_));
}

} // namespace
} // namespace hosts

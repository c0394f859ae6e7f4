#include "hosts/desktop/SdlTouchInput.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hosts {
namespace {

class TouchLog : public TouchSink {
public:
    void touchBegan(int id, engine::Point p) override { note("began", id, p); }
    void touchMoved(int id, engine::Point p) override { note("moved", id, p); }
    void touchEnded(int id, engine::Point p) override { note("ended", id, p); }
    void touchCancelled(int id, engine::Point p) override { note("cancelled", id, p); }

    std::vector<std::string> lines;

private:
    void note(const char* what, int id, engine::Point p) {
        std::ostringstream line;
        line << what << ' ' << id << ' ' << p.x << ',' << p.y;
        lines.push_back(line.str());
    }
};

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

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// An 800 x 480 picture in a 1000 x 800 window: scale 1.25, bars of 100 above and below.
class SdlTouchInputTest : public testing::Test {
protected:
    SdlTouchInputTest() { input_.setWindowSize({1000, 800}); }

    void feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) {
            EXPECT_TRUE(input_.handle(event, log_));
        }
    }

    SdlTouchInput input_{{800, 480}};
    TouchLog log_;
};

TEST_F(SdlTouchInputTest, TheLeftButtonIsTouchZeroInPointsWithYUp) {
    feed({mouseMotion(500, 400), mouseButton(SDL_MOUSEBUTTONDOWN, 0, 700), mouseMotion(500, 400),
          mouseButton(SDL_MOUSEBUTTONUP, 1000, 100), mouseMotion(10, 10)});
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"began 0 0,0", "moved 0 400,240", "ended 0 800,480"}));
}

TEST_F(SdlTouchInputTest, OtherButtonsAndMouseEventsMadeFromFingersAreIgnored) {
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 500, 400, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONDOWN, 500, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseMotion(600, 400, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(SdlTouchInputTest, ATouchStartsOnlyOnThePictureAndIsHeldToItsEdges) {
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 500, 50), mouseButton(SDL_MOUSEBUTTONUP, 500, 50),
          mouseButton(SDL_MOUSEBUTTONDOWN, 500, 400), mouseMotion(-100, 790),
          mouseButton(SDL_MOUSEBUTTONUP, 1100, 0)});
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"began 0 400,240", "moved 0 0,0", "ended 0 800,480"}));
}

TEST_F(SdlTouchInputTest, FingersTakeTheSmallestFreeIdFromOne) {
    feed({finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 12, 0, 0.875f),
          finger(SDL_FINGERUP, 77, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 5, 1, 0.125f),
          finger(SDL_FINGERMOTION, 12, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f)});
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"began 1 400,240", "began 2 0,0", "ended 1 400,240",
                                        "began 1 800,480", "moved 2 400,240"}));
}

TEST_F(SdlTouchInputTest, CancelAllEndsWhatIsDownWhereItLastWas) {
    feed({mouseButton(SDL_MOUSEBUTTONDOWN, 500, 400), mouseMotion(0, 700),
          finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    input_.cancelAll(log_);
    feed({mouseButton(SDL_MOUSEBUTTONUP, 500, 400)});
    EXPECT_EQ(log_.lines,
              (std::vector<std::string>{"began 0 400,240", "moved 0 0,0", "began 1 400,240",
                                        "cancelled 0 0,0", "cancelled 1 400,240"}));
}

TEST_F(SdlTouchInputTest, OtherEventsAreLeftToTheCaller) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(input_.handle(key, log_));
}

} // namespace
} // namespace hosts

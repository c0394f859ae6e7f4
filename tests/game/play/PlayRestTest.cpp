// The play screen and a host that sleeps while nothing is due (Director::secondsUntilDue):
// the table shows at each frame what it would at sixty frames a second, its clock loses no
// time, and a table at rest wakes the host a few times a second instead of sixty.
#include "tests/game/play/PlayTable.h"

#include "engine/input/KeyPress.h"

#include <algorithm>
#include <cmath>

namespace {

class PlayRest : public PlayTable {
protected:
    // One frame after the rest such a host takes: until a little past the due time, at
    // least an interval and at most a second. Returns the seconds it lasted.
    double restedFrame() {
        const double interval = director().animationInterval();
        const double due = director().secondsUntilDue();
        const double dt = due > interval ? std::min(due, 1.0) + 0.001 : interval;
        world.driver().runFrame(dt);
        return dt;
    }
    long banners() {
        return std::count(world.host().calls.begin(), world.host().calls.end(), "setAdmobTop");
    }
};

TEST_F(PlayRest, ARestingTableKeepsItsClockAndTimersOnTime) {
    PWKPlayLayer& play = dealt();
    world.host().calls.clear();
    const double interval = director().animationInterval();
    const double startMs = play.getelapsedTime();
    std::string clock = play.gettimeLabel()->string();
    double slept = 0;
    double hiddenAt = -1;
    int wakes = 0;
    while (slept < 20) {
        slept += restedFrame();
        ++wakes;
        const double ms = startMs + slept * 1000;
        ASSERT_NEAR(play.getelapsedTime(), ms, 0.01) << "the clock counts the whole rest";
        ASSERT_EQ(play.gettimeLabel()->string(), PWKPlayLayer::clockText(ms));
        if (play.gettimeLabel()->string() != clock) {
            clock = play.gettimeLabel()->string();
            EXPECT_LE(std::fmod(ms, 1000), 1000 * interval + 2) << "a second's label is late";
        }
        if (hiddenAt < 0 && !play.getisButtonBarShown()) {
            hiddenAt = slept;
        }
    }
    ASSERT_GT(hiddenAt, 0) << "the strip hides ten seconds after the deal's last touch";
    EXPECT_LT(hiddenAt, 10 + interval);
    // The strip's slide away runs at every frame; the banner comes every half second.
    const double bannerTime = slept - hiddenAt;
    EXPECT_NEAR(static_cast<double>(banners()), std::floor(bannerTime / 0.5), 1);
    EXPECT_LT(wakes, 20 * 4 + 60) << "a clock second and two banners a second, and the slide";
}

TEST_F(PlayRest, NothingRestsWhileACardGlidesOrTheDealRuns) {
    PWKPlayLayer& play = open();
    for (int i = 0; i < 60 && play.getdealIndex() < 52; ++i) {
        frames(1);
        ASSERT_EQ(director().secondsUntilDue(), 0) << "dealing";
    }
    settle();
    EXPECT_GT(director().secondsUntilDue(), 0) << "dealt and at rest";
    arrange({"KS", "7C", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "4S", "8D", "9S"});
    down(at("6H"));
    move(at("7C"));
    world.driver().touchUp(at("7C"));
    frames(1);
    int gliding = 0;
    for (; play.isCardMoving() && gliding < 600; ++gliding) {
        EXPECT_EQ(director().secondsUntilDue(), 0) << "the card glides";
        frames(1);
    }
    EXPECT_GT(gliding, 0);
    frames(1);
    EXPECT_GT(director().secondsUntilDue(), 0) << "the card has landed";
}

// A move typed into an empty column waits 0.6 s for the run's count on a timer of its own: a
// resting host wakes for it, and the card it then sends glides from the next frame.
TEST_F(PlayRest, AMoveCarriedByALaterTimerGlidesAtOnce) {
    PWKPlayLayer& play = dealt();
    arrange({"KS QH JS", "", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "4S", "8D", "9S"});
    const int before = moves();
    director().keyPressed(engine::KeyPress::of('1'));
    frames(1);
    director().keyPressed(engine::KeyPress::of('2'));
    frames(1);
    CardList& target = *play.getbuildRegionList()[1]->getcardList();
    double slept = 0;
    while (target.count() == 0 && slept < 2) {
        slept += restedFrame();
    }
    ASSERT_EQ(target.count(), 1u) << "no count came in time: the foot card went alone";
    EXPECT_LT(slept, 0.6 + 2 * director().animationInterval());
    EXPECT_EQ(director().secondsUntilDue(), 0) << "the cards glide from the next frame";
    settle();
    EXPECT_EQ(moves(), before + 1);
}

} // namespace

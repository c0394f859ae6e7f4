/*
 * Checks the arithmetic that turns finger moves into disc angles and angles into colours, then the
 * settings screen built on it. The pure functions are tried first with plain numbers; the screen
 * tests then send touches through the driver and compare angle, theme and background. A move
 * changes the angle at once, lifting the finger changes the theme, and leaving the screen writes
 * the theme to the store. The music switch takes effect and is stored straight away.
 */
#include "tests/game/screens/ScreenFixture.h"

#include "game/config/PosUtil.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"
#include "game/screens/ColourDisc.h"
#include "game/screens/PWKMainLayer.h"
#include "game/screens/PWKSettingLayer.h"
#include "game/resources/Pictures.h"

#include "engine/render/TextureCache.h"

#include <string>
#include <vector>

namespace {

const std::vector<std::string> click{"button_click.ogg"};

TEST(ColourDisc, EveryAngleTheDiscCanReachHasTheColourOfItsSector) {
    // Ten 36-degree sectors from -18, green, magenta, blue, gray, red and again; below -18
    // each sector starts one degree lower, and 342, the end of the last, is red.
    auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    for (int angle = -colour_disc::limit; angle <= colour_disc::limit; angle += 3) {
        // Division has to round down for negative angles too, since plain integer division would
        // round towards zero. For -19 the sum is -2, floorDiv gives sector -1, and the double
        // remainder turns that into 4, red. For 18 it is 36 / 36 = 1, magenta.
        int sector = angle >= -18 ? floorDiv(angle + 18, 36) : floorDiv(angle + 17, 36);
        int expected = angle == colour_disc::limit ? 4 : (sector % 5 + 5) % 5;
        EXPECT_EQ(colour_disc::themeForAngle(angle), expected) << angle << " degrees";
    }
    // The loop above moves in steps of three, so it never lands on angles such as 17, -19, -341 or
    // -89. These pairs pin the borders down to the single degree.
    const std::pair<int, int> edges[] = {{-18, 0},  {17, 0},  {18, 1},  {-19, 4}, {-342, 0},
                                         {-341, 1}, {342, 4}, {252, 2}, {-90, 2}, {-89, 3}};
    for (const auto& [angle, theme] : edges) {
        EXPECT_EQ(colour_disc::themeForAngle(angle), theme) << angle << " degrees";
    }
}

TEST(ColourDisc, OneMoveTurnsThreeDegreesAfterComingBackInsideTheRange) {
    struct Case {
        int angle;
        engine::Point last, current;
        int turned;
    };
    // The direction of the move counts, not its length: left or down turns by 3, right or up by
    // -3, and in the mixed case left wins. At a limit the angle first comes back by a full circle
    // and then turns: 342 - 360 = -18, plus 3 is -15. From 339 the step still fits, so 342 is
    // reached.
    const Case cases[] = {
        {0, {100, 100}, {90, 100}, 3},      {0, {100, 100}, {100, 90}, 3},
        {0, {100, 100}, {110, 100}, -3},    {0, {100, 100}, {100, 110}, -3},
        {0, {100, 100}, {90, 110}, 3},      {0, {100, 100}, {100, 100}, 0},
        {339, {100, 100}, {90, 100}, 342},  {342, {100, 100}, {90, 100}, -15},
        {-342, {100, 100}, {110, 100}, 15}, {-339, {100, 100}, {110, 100}, -342},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colour_disc::turned(c.angle, c.last, c.current), c.turned)
            << "from " << c.angle << " moving (" << c.current.x - c.last.x << ", "
            << c.current.y - c.last.y << ")";
    }
    // A theme starts at 36 degrees times its number, the middle of its sector; a number outside
    // the five gives 0.
    EXPECT_EQ(colour_disc::initialAngle(2), 72);
    EXPECT_EQ(colour_disc::initialAngle(4), 144);
    EXPECT_EQ(colour_disc::initialAngle(7), 0);
}

class SettingScreenTest : public ::testing::Test, public ScreenFixture {
protected:
    // The theme is stored before the screen is made, because the screen takes its starting angle
    // and background from it.
    PWKSettingLayer* settings(int theme = 0) {
        world.store().setInt("game_current_bg_theme", theme);
        PWKSettingLayer* screen = show<PWKSettingLayer>(PWKSettingLayer::scene());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // One move event a step, each to the left of the last, inside the disc area.
    void moveLeft(int steps, bool lift = true) {
        engine::Point at{200 * X(), 200 * Y()};
        world.driver().touchDown(at);
        for (int i = 0; i < steps; ++i) {
            // The step is not scaled to the screen as the starting point is. That does no harm,
            // because every move event turns the disc three degrees whatever its length.
            at.x -= 4;
            world.driver().touchMove(at);
        }
        // Without the lift the finger stays down, so a caller can look at the screen in mid-drag
        // and must send the touchUp itself.
        if (lift) {
            world.driver().touchUp(at);
        }
    }
    static float X() { return PosUtil::sharePosutil()->getNewX(1); }
    static float Y() { return PosUtil::sharePosutil()->getNewY(1); }
    static engine::Texture* backgroundFor(int theme) {
        return pictureTexture("setting_bg_" + PWKResourceManager::themeName(theme) + "_normal")
            .get();
    }
};

TEST_F(SettingScreenTest, TheDiscSpinsInToTheOtherSectorOfTheStoredColour) {
    PWKSettingLayer* screen = settings(2);
    EXPECT_EQ(screen->getangle(), 72);
    EXPECT_EQ(screen->gettheme(), 2);
    EXPECT_EQ(screen->getbackground()->texture(), backgroundFor(2)) << "blue from the start";
    // The spin ends at 252, which is 72 plus half a circle and blue as well. Half of that, 126,
    // after 0.75 s fits a steady turn lasting 1.5 s; the tolerance of 3 covers about one frame,
    // 2.8 degrees at 60 frames a second.
    world.driver().runSeconds(0.75);
    EXPECT_NEAR(screen->getdisc()->rotation(), 126, 3);
    world.driver().runSeconds(0.8);
    EXPECT_FLOAT_EQ(screen->getdisc()->rotation(), 252);
    EXPECT_EQ(colour_disc::themeForAngle(252), 2);
}

TEST_F(SettingScreenTest, EachMoveTurnsThreeDegreesAndTheColourChangesWhenTheFingerLifts) {
    PWKSettingLayer* screen = settings(0);
    // Lets the opening spin finish, so that the rotation read below comes from the moves alone.
    world.driver().runSeconds(2);
    moveLeft(2);
    EXPECT_EQ(screen->getangle(), 6);
    EXPECT_FLOAT_EQ(screen->getdisc()->rotation(), 6);
    EXPECT_EQ(screen->gettheme(), 0);
    // Eight moves in all make 24 degrees. That is past 18, where magenta begins, yet the theme
    // must wait for the finger to lift.
    moveLeft(6, false);
    EXPECT_EQ(screen->getangle(), 24);
    EXPECT_EQ(screen->getbackground()->texture(), backgroundFor(0)) << "the finger is still down";
    world.driver().touchUp({100, 200 * Y()});
    EXPECT_EQ(screen->gettheme(), 1);
    EXPECT_EQ(screen->getbackground()->texture(), backgroundFor(1));
    EXPECT_EQ(world.store().getInt("game_current_bg_theme", -1), 0) << "stored only on leaving";
}

TEST_F(SettingScreenTest, MovesOutsideTheDiscAreaTurnItAtMostOnce) {
    PWKSettingLayer* screen = settings(0);
    world.driver().runSeconds(2);
    // The finger goes down in the disc area, then moves only on the right half.
    world.driver().touchDown({200 * X(), 200 * Y()});
    for (int i = 0; i < 5; ++i) {
        world.driver().touchMove({(300 + i * 10) * X(), 200 * Y()});
    }
    world.driver().touchUp({350 * X(), 200 * Y()});
    // The current point never left (0, 0): one step towards it, then they are equal.
    EXPECT_EQ(screen->getangle(), 3);
    // Below the bottom strip nothing counts either.
    world.driver().touchDown({100 * X(), 30 * Y()});
    world.driver().touchMove({90 * X(), 30 * Y()});
    world.driver().touchUp({90 * X(), 30 * Y()});
    EXPECT_EQ(screen->getangle(), 3);
}

TEST_F(SettingScreenTest, LeavingStoresTheColourAndTheTableShowsIt) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "back button");
        PWKSettingLayer* screen = settings(0);
        world.driver().runSeconds(2);
        // 24 moves of three degrees make 72, the middle of the blue sector.
        moveLeft(24);
        ASSERT_EQ(screen->gettheme(), 2);
        forgetEvents();
        if (byBackKey) {
            world.driver().backKey();
        } else {
            tap(screen->getbackButton());
        }
        // The repeated back key comes before the scene has changed and must not end the game.
        world.driver().backKey();
        EXPECT_EQ(world.store().getInt("game_current_bg_theme", -1), 2);
        frame();
        EXPECT_NE(findIn<PWKMainLayer>(director().runningScene()), nullptr);
        EXPECT_FALSE(director().hasEnded());
        EXPECT_EQ(records()->getgameThemeName(), "blue");
    }
}

// The settings store is outside input: a colour that is none of the five reads as green.
TEST_F(SettingScreenTest, AStoredColourOutsideTheFiveStartsOnGreen) {
    PWKSettingLayer* screen = settings(9);
    EXPECT_EQ(screen->getangle(), 0);
    EXPECT_EQ(screen->gettheme(), 0);
    EXPECT_EQ(screen->getbackground()->texture(), backgroundFor(0));
    // Leaving writes the colour in use, so the invalid 9 in the store is replaced by 0.
    world.driver().backKey();
    EXPECT_EQ(world.store().getInt("game_current_bg_theme", -1), 0);
}

TEST_F(SettingScreenTest, TheMusicSwitchStopsAndStartsTheMenuMusicAtOnce) {
    PWKSettingLayer* screen = settings(0);
    EXPECT_FALSE(screen->getmusicButton()->hasSelectedLook());
    forgetEvents();
    tap(screen->getmusicButton());
    // All events are taken here, not just the started sounds, because pausing the music is not a
    // started sound.
    std::vector<engine::AudioEvent> events = world.audio().takeEvents();
    EXPECT_TRUE(engine::RecordingAudio::startedSounds(events).empty())
        << "no click while switching off";
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, engine::AudioEvent::Kind::PauseMusic);
    // The default passed is the opposite of the expected value, so a setting that was never
    // written fails the check. The same holds for the check after switching back on.
    EXPECT_FALSE(world.store().getBool("game_current_music_states", true));
    EXPECT_TRUE(screen->getmusicButton()->hasSelectedLook());
    tap(screen->getmusicButton());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"button_click.ogg", "background.ogg"}));
    EXPECT_TRUE(world.store().getBool("game_current_music_states", false));
    EXPECT_FALSE(screen->getmusicButton()->hasSelectedLook());
}

} // namespace

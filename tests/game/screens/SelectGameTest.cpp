/*
 * Drives the number keypad screen through its buttons and handlers and checks what reaches the
 * label, the settings store and the next scene. Each test stores a current game number, shows a
 * new screen over it and then presses keys. The number on the screen stays apart from the stored
 * one until Start is pressed; Back leaves the store as it was. A change of scene asked for by a
 * press is looked for after a frame has run, while sounds and stored values are checked before
 * that.
 */
#include "tests/game/screens/ScreenFixture.h"

#include "game/play/PWKPlayLayer.h"
#include "game/screens/PWKMainLayer.h"
#include "game/screens/PWKSelectGameLayer.h"

#include "engine/base/LogRecorder.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> click{"button_click.ogg"};

class SelectGameTest : public ::testing::Test, public ScreenFixture {
protected:
    // The number has to be in the store before the screen is made, because the screen opens on it:
    // with no key pressed it shows 12345. Calling this again gives a new screen whose first-entry
    // rule is in force once more.
    PWKSelectGameLayer* selection(int current = 12345) {
        world.store().setInt("game_current_play_num", current);
        PWKSelectGameLayer* screen = show<PWKSelectGameLayer>(PWKSelectGameLayer::scene());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // 'C' presses Clear, a digit its key.
    void press(PWKSelectGameLayer* screen, const std::string& keys) {
        for (char key : keys) {
            tap(key == 'C' ? screen->getclearButton() : screen->getdigitButton(key - '0'));
        }
    }
};

TEST_F(SelectGameTest, TheKeypadReplacesTheFirstNumberThenExtendsItUpToTheLimit) {
    struct Case {
        const char* keys;
        int shown;
    };
    // A result above 1000000 becomes 1000000 instead of being refused: in "99999999C" the seventh
    // nine makes 9999999, which turns into 1000000, the eighth leaves it there, and Clear drops
    // the last digit to give 100000. In "42C5" the number goes 4, 42, 4, 45.
    const Case cases[] = {
        {"", 12345},
        {"7", 7},
        {"C", 1234},
        {"C7", 7}, // Clear leaves the first-entry rule standing
        {"CCCCC", 0},
        {"CCCCCC", 0},
        {"0", 0},
        {"00", 0},
        {"1000000", 1000000},
        {"10000000", 1000000},
        {"9999999", 1000000},
        {"999999", 999999},
        {"99999999C", 100000},
        {"42C5", 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("keys \"") + c.keys + "\"");
        PWKSelectGameLayer* screen = selection();
        press(screen, c.keys);
        EXPECT_EQ(screen->getnumber(), c.shown);
        EXPECT_EQ(screen->getnumberLabel()->string(), std::to_string(c.shown));
        EXPECT_EQ(screen->getstartButton()->isEnabled(), c.shown != 0);
    }
}

TEST_F(SelectGameTest, RandomAndEasyDrawDealsAndKeepTheFirstEntryRule) {
    PWKSelectGameLayer* screen = selection();
    for (int i = 0; i < 300; ++i) {
        screen->randomPress(nullptr);
        ASSERT_GE(screen->getnumber(), 1);
        ASSERT_LE(screen->getnumber(), 999999);
        screen->easyBtnPress(nullptr);
        ASSERT_GE(screen->getnumber(), 1);
        ASSERT_LE(screen->getnumber(), 1000000);
    }
    // Seeding twice with the same value lets the test draw the number first and the button draw
    // the same one after it. The remainder is 0 to 999998, so adding one gives 1 to 999999 and
    // never 0, at which Start would be disabled.
    srand48(5);
    int expected = static_cast<int>(lrand48() % 999999) + 1;
    srand48(5);
    tap(screen->getrandomButton());
    EXPECT_EQ(screen->getnumberLabel()->string(), std::to_string(expected));
    // The drawn number counts as a first number, so 3 replaces it instead of being appended.
    press(screen, "3");
    EXPECT_EQ(screen->getnumber(), 3);
}

TEST_F(SelectGameTest, StartPlaysTheDealAndCountsAnAbandonedSavedGame) {
    struct Case {
        const char* saved;
        int playedAfter;
    };
    // Only a real saved table counts as a game given up, which takes the play count from 4 to 5.
    // Neither the "0" stored for the null case nor "NODATA" adds to it.
    const Case cases[] = {{nullptr, 4}, {"NODATA", 4}, {"a table", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "none");
        world.store().setInt("game_scores_play_count", 4);
        world.store().setString("game_data", c.saved ? c.saved : "0");
        PWKSelectGameLayer* screen = selection();
        // Set to true beforehand so that the check below proves that Start cleared it.
        app().getConfig()->setisGameContinue(true);
        press(screen, "77");
        forgetEvents();
        tap(screen->getstartButton());
        // The second tap and the back key arrive before the scene has changed, and both must be
        // ignored: one click is heard and the play count rises at most once.
        tap(screen->getstartButton());
        world.driver().backKey();
        EXPECT_EQ(sounds(), click);
        EXPECT_EQ(world.store().getInt("game_current_play_num", 0), 77);
        EXPECT_EQ(records()->getgameScorePlayCount(), c.playedAfter);
        EXPECT_FALSE(app().getConfig()->getisGameContinue());
        if (c.saved) {
            EXPECT_EQ(records()->loadLastGame(), "NODATA");
        }
        frame();
        PWKPlayLayer* play = findIn<PWKPlayLayer>(director().runningScene());
        ASSERT_NE(play, nullptr);
    }
}

TEST_F(SelectGameTest, APressThatIsNoDigitIsRefusedAndSaysSo) {
    engine::LogRecorder log;
    PWKSelectGameLayer* screen = selection();
    auto stray = engine::makeRef<engine::MenuItemImage>(nullptr, nullptr);
    // The digits take the offsets 0 to 9, so an offset of 10 is the first tag past them.
    stray->setTag(PWKSelectGameLayer::digitTag + 10);
    screen->numberBtnPress(stray.get());
    EXPECT_EQ(screen->getnumber(), 12345);
    EXPECT_TRUE(screen->getisFirstEntry());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no digit"));
}

TEST_F(SelectGameTest, StartStaysDisabledAtZero) {
    PWKSelectGameLayer* screen = selection();
    press(screen, "0");
    tap(screen->getstartButton());
    // Calling the handler directly gets past the disabled button, so this shows that the handler
    // itself refuses zero.
    screen->startGamePress(nullptr);
    frame();
    EXPECT_EQ(findIn<PWKSelectGameLayer>(director().runningScene()), screen);
    EXPECT_EQ(world.store().getInt("game_current_play_num", 0), 12345);
}

TEST_F(SelectGameTest, BackAndTheBackKeyReturnToTheMenuStoringNothing) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "back button");
        records()->saveLastGame(std::string("a table"));
        world.store().setInt("game_scores_play_count", 4);
        PWKSelectGameLayer* screen = selection();
        press(screen, "99");
        forgetEvents();
        if (byBackKey) {
            world.driver().backKey();
        } else {
            tap(screen->getbackButton());
        }
        // A second request to leave, made before the frame runs, must neither click again nor end
        // the game.
        world.driver().backKey();
        // One click, and the menu music as the main menu is made.
        EXPECT_EQ(sounds(), (std::vector<std::string>{"button_click.ogg", "background.ogg"}));
        frame();
        EXPECT_NE(findIn<PWKMainLayer>(director().runningScene()), nullptr);
        EXPECT_FALSE(director().hasEnded());
        EXPECT_EQ(world.store().getInt("game_current_play_num", 0), 12345);
        EXPECT_EQ(records()->getgameScorePlayCount(), 4);
        EXPECT_EQ(records()->loadLastGame(), "a table");
    }
}

} // namespace

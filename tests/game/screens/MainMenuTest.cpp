/*
 * Drives the main menu by its buttons and the back key and checks its labels, the stored records,
 * the sounds and host calls, and the screen that follows. The tests write statistics and saved
 * games to the store first and then call menu(), which builds a new screen from them. Counts,
 * flags and sounds are read right after a tap, while a scene change shows after the next frame.
 * Several tests use that gap to press again and prove that the first press alone is answered.
 */
#include "tests/game/screens/ScreenFixture.h"

#include "game/play/PWKPlayLayer.h"
#include "game/config/CentredDesign.h"
#include "game/screens/PWKHelpLayer.h"
#include "game/screens/PWKMainLayer.h"
#include "game/screens/PWKSelectGameLayer.h"
#include "game/screens/PWKSettingLayer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> click{"button_click.ogg"};

class MainMenuTest : public ::testing::Test, public ScreenFixture {
protected:
    // Makes a new menu at each call and puts it on show in place of the last scene, so a pointer
    // from an earlier call must not be used afterwards.
    PWKMainLayer* menu() {
        PWKMainLayer* screen = show<PWKMainLayer>(PWKMainLayer::scene());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // bestTime is in milliseconds. A 0 for bestTime or leastMoves means there is no record yet,
    // which the menu shows as an empty label.
    void setStatistics(int won, int played, int bestTime, int leastMoves) {
        world.store().setInt("game_scores_won", won);
        world.store().setInt("game_scores_play_count", played);
        world.store().setInt("game_scores_best_time", bestTime);
        world.store().setInt("game_scores_least_move", leastMoves);
    }
    // The expected lists in the tests rely on this order: won, played, best time, least moves, win
    // rate.
    static std::vector<std::string> statistics(PWKMainLayer* screen) {
        return {screen->getwonLabel()->string(), screen->getplayedLabel()->string(),
                screen->getbestTimeLabel()->string(), screen->getleastMovesLabel()->string(),
                screen->getwinRateLabel()->string()};
    }
};

TEST_F(MainMenuTest, TheFirstStartShowsOnlyTheHelpAndTheNextMenuIsEmpty) {
    // Marks the help as not yet shown, which is what makes this a first start.
    world.store().setBool("is_show_help", false);
    PWKMainLayer* screen = menu();
    ASSERT_EQ(screen->children().size(), 1u);
    auto* help = dynamic_cast<PWKHelpLayer*>(screen->children().front().get());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->zOrder(), PWKMainLayer::helpZOrder);
    // The menu makes no buttons at all under the help, so nothing below it can be pressed.
    EXPECT_TRUE(screen->menuButtons().empty());
    EXPECT_FALSE(screen->isTouchEnabled());

    tap(help->getmenuButton());
    frame();
    // Searched for again, because closing the help leads to a newly shown menu and the first
    // pointer is no longer to be used.
    screen = findIn<PWKMainLayer>(director().runningScene());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(statistics(screen), (std::vector<std::string>{"0", "0", "", "", "0%"}));
    EXPECT_FALSE(screen->getcontinueButton()->isEnabled());
    // Without a saved game the deal label holds a single space, not an empty text.
    EXPECT_EQ(screen->getdealLabel()->string(), " ");
}

TEST_F(MainMenuTest, ShowsTheStatistics) {
    struct Case {
        int won, played, bestTime, leastMoves;
        std::vector<std::string> shown;
    };
    // The win rate drops its fraction, so 2 of 3 is 66%. Times drop the milliseconds and gain an
    // hours part from 3,600,000 ms on: 3,725,000 ms are 3725 seconds, or 1 hour, 2 minutes and 5
    // seconds.
    const Case cases[] = {
        {2, 3, 59'999, 88, {"2", "3", "00:59", "88", "66%"}},
        {1, 3, 60'000, 0, {"1", "3", "01:00", "", "33%"}},
        {53, 100, 3'600'000, 104, {"53", "100", "01:00:00", "104", "53%"}},
        {0, 4, 3'725'000, 0, {"0", "4", "01:02:05", "", "0%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown[4]);
        setStatistics(c.won, c.played, c.bestTime, c.leastMoves);
        EXPECT_EQ(statistics(menu()), c.shown);
    }
}

TEST_F(MainMenuTest, TheLongBestTimeHasItsLastGlyphsSpacedWider) {
    setStatistics(1, 1, 3'725'000, 1);
    engine::BitmapFontLabel* label = menu()->getbestTimeLabel();
    // The same text in the same font as the engine lays it out, so the difference in position is
    // what the menu added.
    auto reference = engine::BitmapFontLabel::create("01:02:05", "fontcuyuan24-h.fnt");
    for (int i = 0; i < 8; ++i) {
        engine::Point laid = reference->getChildByTag(i)->position();
        engine::Point shown = label->getChildByTag(i)->position();
        // In 01:02:05 glyph 5 is the second colon. It moves by 1 in both directions, and the two
        // digits after it move by 2 in x alone; glyphs 0 to 4 stay where they were.
        float dx = i == 5 ? 1 : (i > 5 ? 2 : 0);
        float dy = i == 5 ? 1 : 0;
        EXPECT_FLOAT_EQ(shown.x - laid.x, dx) << "glyph " << i;
        EXPECT_FLOAT_EQ(shown.y - laid.y, dy) << "glyph " << i;
    }
}

TEST_F(MainMenuTest, ContinueAndTheDealNumberOnlyWithASavedGame) {
    world.store().setInt("game_current_play_num", 4321);
    // The round that saves nothing has to come first, because the store is kept from round to
    // round and later ones leave a game in it.
    for (const char* saved : {"", "NODATA", "a table"}) {
        SCOPED_TRACE(saved);
        if (*saved) {
            records()->saveLastGame(std::string(saved));
        }
        PWKMainLayer* screen = menu();
        // NODATA is a stored text but not a game, so it offers no more than an empty store does.
        bool offered = std::string(saved) == "a table";
        EXPECT_EQ(screen->getcontinueButton()->isEnabled(), offered);
        EXPECT_EQ(app().getisDisplayContinue(), offered);
        EXPECT_EQ(screen->getdealLabel()->string(), offered ? "#4321" : " ");
    }
}

// Each statistics label and the deal number start at their design x, whatever their text.
TEST_F(MainMenuTest, EveryLabelStartsAtItsDesignX) {
    setStatistics(12, 345, 3'725'000, 104);
    world.store().setInt("game_current_play_num", 123456);
    records()->saveLastGame(std::string("a table"));
    PWKMainLayer* screen = menu();
    struct Case {
        engine::BitmapFontLabel* label;
        float left, centreY;
    };
    const Case cases[] = {
        {screen->getwonLabel(), 175, 303},     {screen->getbestTimeLabel(), 314, 303},
        {screen->getplayedLabel(), 187, 286},  {screen->getleastMovesLabel(), 330, 286},
        {screen->getwinRateLabel(), 219, 268}, {screen->getdealLabel(), 235, 145},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->string());
        // A label without text would have no width, and its left edge would then prove nothing
        // about where the text starts.
        ASSERT_GT(c.label->contentSize().width, 0);
        // The left edge is compared instead of the x position, so texts of different widths are
        // held to the same start. In y it is the position that must match the design.
        EXPECT_NEAR(c.label->boundingBox().minX(), centredDesignX(c.left), 0.01);
        EXPECT_NEAR(c.label->position().y, centredDesignY(c.centreY), 0.01);
    }
}

TEST_F(MainMenuTest, NewGameCountsAnAbandonedSavedGameOnce) {
    struct Case {
        const char* saved;
        bool counted;
        int playedAfter;
    };
    // The count starts at 4 in each case. Just the saved table that was not yet counted raises it
    // to 5; one already counted, NODATA and an empty store leave it alone.
    const Case cases[] = {
        {nullptr, false, 4}, {"NODATA", false, 4}, {"a table", false, 5}, {"a table", true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saved ? c.saved : "none") + (c.counted ? ", counted" : ""));
        world.store().setInt("game_scores_play_count", 4);
        if (c.saved) {
            records()->saveLastGame(std::string(c.saved), c.counted);
        }
        PWKMainLayer* screen = menu();
        // Set on purpose, so that the check below sees the button clear it.
        app().getConfig()->setisGameContinue(true);
        forgetEvents();
        tap(screen->getnewGameButton());
        // The second tap comes before the frame that changes the scene and must neither click nor
        // count again.
        tap(screen->getnewGameButton());
        EXPECT_EQ(sounds(), click) << "the music pauses, the click once";
        EXPECT_EQ(records()->getgameScorePlayCount(), c.playedAfter);
        if (c.saved) {
            EXPECT_EQ(records()->loadLastGame(), "NODATA");
        }
        EXPECT_FALSE(app().getConfig()->getisGameContinue());
        frame();
        EXPECT_NE(findIn<PWKPlayLayer>(director().runningScene()), nullptr);
        // Puts back the value that stands for nothing ever saved, so that this round's game does
        // not reach the next one.
        world.store().setString("game_data", "0");
    }
}

TEST_F(MainMenuTest, EachButtonLeadsToItsScreen) {
    struct Case {
        const char* name;
        // A function and not a pointer, because the menu and its buttons are made anew for each
        // case.
        std::function<engine::MenuItemImage*(PWKMainLayer*)> button;
        std::function<bool(engine::Scene*)> arrived;
    };
    const Case cases[] = {
        {"continue", [](PWKMainLayer* s) { return s->getcontinueButton(); },
         [](engine::Scene* s) { return findIn<PWKPlayLayer>(s) != nullptr; }},
        {"select", [](PWKMainLayer* s) { return s->getselectGameButton(); },
         [](engine::Scene* s) { return findIn<PWKSelectGameLayer>(s) != nullptr; }},
        {"settings", [](PWKMainLayer* s) { return s->getsettingButton(); },
         [](engine::Scene* s) { return findIn<PWKSettingLayer>(s) != nullptr; }},
        {"help", [](PWKMainLayer* s) { return s->gethelpButton(); },
         [](engine::Scene* s) { return findIn<PWKHelpLayer>(s) != nullptr; }},
    };
    // Without a saved game the continue button is disabled and the first case could not leave the
    // menu.
    records()->saveLastGame(std::string("a table"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PWKMainLayer* screen = menu();
        forgetEvents();
        tap(c.button(screen));
        // Once a scene was asked for, the other buttons and the back key wait for it.
        tap(screen->getnewGameButton());
        tap(screen->getrateButton());
        world.driver().backKey();
        EXPECT_EQ(sounds(), click);
        std::vector<std::string> calls = hostCalls();
        // Looks for the rate call alone, since the screen being opened may make host calls of its
        // own.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "rate"), 0);
        frame();
        // The back key on an idle menu ends the program, so this shows that it was ignored while a
        // scene was pending.
        EXPECT_FALSE(director().hasEnded());
        EXPECT_TRUE(c.arrived(director().runningScene()));
    }
}

TEST_F(MainMenuTest, RateAndMoreCallTheHostAndStay) {
    PWKMainLayer* screen = menu();
    engine::Scene* shown = director().runningScene();
    forgetEvents();
    tap(screen->getrateButton());
    tap(screen->getmoreButton());
    // A scene change, had either button asked for one, would happen in this frame.
    frame();
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"rate", "moreGame"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"button_click.ogg", "button_click.ogg"}));
    // The rate button also leaves a stored mark; the default of false makes the check fail if
    // nothing was written.
    EXPECT_TRUE(world.store().getBool("is_clicked_rate", false));
    EXPECT_EQ(director().runningScene(), shown);
}

// The bottom row's clear margins reach over More and Settings; a press there is theirs.
TEST_F(MainMenuTest, WhereTheBottomRowsMarginsReachOverMoreAndSettingsTheyWin) {
    records()->saveLastGame(std::string("a table"));
    PWKMainLayer* screen = menu();
    struct Case {
        engine::MenuItemImage* small;
        engine::MenuItemImage* row;
        const char* hostCall;
    };
    // The settings case leaves the menu and so has to stay last: after it the buttons of screen
    // are no longer on show.
    const Case cases[] = {{screen->getmoreButton(), screen->getselectGameButton(), "moreGame"},
                          {screen->getsettingButton(), screen->getcontinueButton(), nullptr}};
    for (const Case& c : cases) {
        engine::Rect a = c.small->boundingBox();
        engine::Rect b = c.row->boundingBox();
        // The shared area runs from the larger of the two lower edges to the smaller of the two
        // upper ones. Boxes from 0 to 10 and from 6 to 20 share 6 to 10, and the touch goes to 8.
        float left = std::max(a.minX(), b.minX());
        float right = std::min(a.maxX(), b.maxX());
        float bottom = std::max(a.minY(), b.minY());
        float top = std::min(a.maxY(), b.maxY());
        // If a changed layout ended the overlap, the touch would prove nothing, so the test stops
        // here.
        ASSERT_TRUE(left < right && bottom < top) << "the margin reaches over the button";
        engine::Point inBoth{(left + right) / 2, (bottom + top) / 2};
        forgetEvents();
        world.driver().touchDown(inBoth);
        world.driver().touchUp(inBoth);
        frame();
        if (c.hostCall) {
            EXPECT_EQ(hostCalls(), std::vector<std::string>{c.hostCall});
            // More calls the host and stays on the menu, so screen is still valid for the next
            // case.
            EXPECT_EQ(findIn<PWKMainLayer>(director().runningScene()), screen);
        } else {
            EXPECT_NE(findIn<PWKSettingLayer>(director().runningScene()), nullptr);
        }
    }
}

TEST_F(MainMenuTest, ResetAsksFirstAndKeepsTheSavedGameAndTheDeal) {
    setStatistics(2, 3, 59'999, 88);
    world.store().setInt("game_current_play_num", 4321);
    records()->saveLastGame(std::string("a table"));
    PWKMainLayer* screen = menu();
    forgetEvents();
    tap(screen->getresetButton());
    ASSERT_TRUE(screen->getisResetShown());
    ASSERT_NE(screen->getresetLayer(), nullptr);
    for (engine::MenuItemImage* button : screen->menuButtons()) {
        EXPECT_FALSE(button->isEnabled());
    }
    tap(screen->getnewGameButton());
    // The one click belongs to the reset button; the tap on the disabled New Game added none.
    EXPECT_EQ(sounds(), click) << "nothing pressed under the question";

    tap(screen->getresetOKButton());
    EXPECT_EQ(sounds(), click);
    EXPECT_FALSE(screen->getisResetShown());
    EXPECT_EQ(screen->getresetLayer(), nullptr);
    // The labels of the same screen change at once, without building the menu again.
    EXPECT_EQ(statistics(screen), (std::vector<std::string>{"0", "0", "", "", "0%"}));
    EXPECT_EQ(records()->getgameScorePlayCount(), 0);
    EXPECT_EQ(records()->getgameScoreTime(), 0);
    // Reset clears the statistics but not the game in progress, so it can still be continued under
    // its number.
    EXPECT_EQ(records()->loadLastGame(), "a table");
    EXPECT_EQ(records()->getCurGamePlayNum(), 4321);
    EXPECT_EQ(screen->getdealLabel()->string(), "#4321");
    // The continue button is among these and comes back enabled because a game is saved.
    for (engine::MenuItemImage* button : screen->menuButtons()) {
        EXPECT_TRUE(button->isEnabled());
    }
}

TEST_F(MainMenuTest, CancelKeepsTheStatisticsAndTheContinueButtonAsItWas) {
    setStatistics(2, 3, 0, 0);
    PWKMainLayer* screen = menu();
    ASSERT_FALSE(screen->getcontinueButton()->isEnabled());
    tap(screen->getresetButton());
    tap(screen->getresetCancelButton());
    EXPECT_FALSE(screen->getisResetShown());
    // Closing the question has to give the buttons back their earlier state. Enabling them all
    // would offer a game to continue where none is saved.
    EXPECT_FALSE(screen->getcontinueButton()->isEnabled());
    EXPECT_TRUE(screen->getnewGameButton()->isEnabled());
    EXPECT_EQ(records()->getgameScorePlayCount(), 3);
}

TEST_F(MainMenuTest, TheBackKeyClosesTheQuestionThenEndsTheProgram) {
    PWKMainLayer* screen = menu();
    tap(screen->getresetButton());
    // Drops the click that opened the question, so the one below is the back key's.
    forgetEvents();
    world.driver().backKey();
    EXPECT_EQ(sounds(), click);
    EXPECT_FALSE(screen->getisResetShown());
    // Had the first back key also asked to end the program, this frame would show it.
    frame();
    EXPECT_FALSE(director().hasEnded());
    world.driver().backKey();
    frame();
    EXPECT_TRUE(director().hasEnded());
}

} // namespace

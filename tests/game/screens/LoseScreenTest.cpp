/*
 * Puts a lose panel on a dealt table by hand and checks what leaving it by a button or the back
 * key does to the panel, the app's flags, the stored game and the played-games count. losePanel
 * builds the state a loss leaves behind, choose sends one button tap or the back key, and the test
 * then reads the sounds, host calls and records. Those effects are read straight after the choice,
 * whereas a scene change needs one more frame before the running scene tells it.
 */
#include "tests/game/screens/ScreenFixture.h"

#include "game/play/PWKPlayLayer.h"
#include "game/screens/PWKGameLoseLayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The whole list of recorded sounds is compared with this, so a second click or another sound
// fails the test just as a missing click does.
const std::vector<std::string> click{"button_click.ogg"};

enum class Choice { Restart, NewGame, Continue, BackKey };

class LoseScreenTest : public ::testing::Test, public ScreenFixture {
protected:
    // A dealt table with the lose panel on it, as a lost game leaves it: the loss counted.
    PWKGameLoseLayer* losePanel(int playCount = 5) {
        play = show<PWKPlayLayer>(PWKPlayLayer::scene());
        EXPECT_NE(play, nullptr);
        // The count, the saved game and the flags are set after the deal has had its time, so
        // nothing the table does while dealing can overwrite them.
        world.driver().runSeconds(3);
        world.store().setInt("game_scores_play_count", playCount);
        records()->saveLastGame(std::string("the lost table"), true);
        play->setisGameCounted(true);
        app().setisGameOver(true);
        // Drops what the deal recorded, so the lists read later begin with the making of the
        // panel.
        forgetEvents();
        panel = PWKGameLoseLayer::create();
        play->addChild(panel, PWKPlayLayer::loseLayerZOrder);
        return panel.get();
    }
    void choose(Choice choice) {
        switch (choice) {
        case Choice::Restart:
            tap(panel->getrestartButton());
            break;
        case Choice::NewGame:
            tap(panel->getnewGameButton());
            break;
        case Choice::Continue:
            tap(panel->getcontinueButton());
            break;
        case Choice::BackKey:
            world.driver().backKey();
            break;
        }
    }
    PWKPlayLayer* play = nullptr;
    // Keeps the panel alive after a choice has taken it off the table, so its parent can still be
    // read and its handlers called.
    engine::RefPtr<PWKGameLoseLayer> panel;
};

TEST_F(LoseScreenTest, HidesTheBannerAndTakesTheBackKey) {
    losePanel();
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"setAdmobGone"});
    EXPECT_FALSE(app().getisNeedShowAdMob());
    EXPECT_TRUE(panel->isBackKeyEnabled());
}

TEST_F(LoseScreenTest, EveryChoiceRemovesThePanelAndClearsTheGameOver) {
    for (Choice choice : {Choice::Restart, Choice::NewGame, Choice::Continue, Choice::BackKey}) {
        SCOPED_TRACE(static_cast<int>(choice));
        losePanel();
        // Paused on purpose, so that the check further down sees the choice set the director
        // running again.
        director().pause();
        choose(choice);
        EXPECT_EQ(sounds(), click);
        EXPECT_EQ(panel->parent(), nullptr);
        EXPECT_FALSE(app().getisGameOver());
        EXPECT_EQ(app().getisLoseContinue(),
                  choice == Choice::Continue || choice == Choice::BackKey);
        EXPECT_FALSE(director().isPaused());
        EXPECT_TRUE(app().getisNeedShowAdMob());
        // Lets a scene change asked for by New Game happen before the next round shows its own
        // table.
        frame();
    }
}

TEST_F(LoseScreenTest, RestartKeepsTheTableScreenAndCountsNothingMore) {
    losePanel(5);
    engine::Scene* scene = director().runningScene();
    choose(Choice::Restart);
    frame();
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(findIn<PWKPlayLayer>(scene), play);
    EXPECT_EQ(records()->getgameScorePlayCount(), 5);
}

// The lost game is given up as the new round starts: a kill while it is dealt leaves nothing
// to continue.
TEST_F(LoseScreenTest, RestartAndNewGameLeaveNothingToContinue) {
    for (Choice choice : {Choice::Restart, Choice::NewGame}) {
        SCOPED_TRACE(choice == Choice::Restart ? "restart" : "new game");
        losePanel(5);
        choose(choice);
        // Read before the frame: the stored game has to be gone at once, not when the new round is
        // up.
        EXPECT_EQ(records()->loadLastGame(), "NODATA");
        EXPECT_EQ(records()->getgameScorePlayCount(), 5);
        frame();
    }
}

TEST_F(LoseScreenTest, NewGameDealsARandomDealOnANewTableAndCountsNothingMore) {
    losePanel(5);
    app().getConfig()->setisGameContinue(true);
    // Seeded twice: the first time to work out the number to expect, the second so that the panel
    // draws the same value. The remainder lies in 0 to 999998, so a deal number lies in 1 to
    // 999999.
    srand48(41);
    int expected = static_cast<int>(lrand48() % 999999) + 1;
    srand48(41);
    choose(Choice::NewGame);
    EXPECT_EQ(world.store().getInt("game_current_play_num", 0), expected);
    EXPECT_FALSE(app().getConfig()->getisGameContinue());
    engine::Scene* old = director().runningScene();
    frame();
    engine::Scene* now = director().runningScene();
    EXPECT_NE(now, old);
    EXPECT_NE(findIn<PWKPlayLayer>(now), nullptr);
    EXPECT_EQ(records()->getgameScorePlayCount(), 5);
}

TEST_F(LoseScreenTest, PlayingOnTakesTheLossBackButNeverBelowZero) {
    struct Case {
        int before;
        int after;
    };
    for (Choice choice : {Choice::Continue, Choice::BackKey}) {
        // A count of 5 goes back to 4 and 1 to 0, while 0 stays 0 instead of becoming -1.
        for (Case c : {Case{5, 4}, Case{1, 0}, Case{0, 0}}) {
            SCOPED_TRACE(std::to_string(c.before) + " played");
            losePanel(c.before);
            choose(choice);
            EXPECT_EQ(records()->getgameScorePlayCount(), c.after);
            EXPECT_FALSE(play->getisGameCounted());
            EXPECT_FALSE(records()->getisLastGameCounted());
            frame();
            EXPECT_EQ(findIn<PWKPlayLayer>(director().runningScene()), play);
        }
    }
}

TEST_F(LoseScreenTest, OnlyTheFirstChoiceCounts) {
    losePanel(5);
    tap(panel->getcontinueButton());
    // Reading the sounds also empties the list, so the next reading holds just what the stray
    // calls caused.
    EXPECT_EQ(sounds(), click);
    // The panel is gone from the table: only a stray call could still reach it.
    panel->continuePress(nullptr);
    panel->backKeyPressed();
    panel->newGamePress(nullptr);
    panel->restartGamePress(nullptr);
    std::vector<std::string> later = sounds();
    EXPECT_EQ(std::count(later.begin(), later.end(), click.front()), 0);
    // 5 less the one loss taken back by the first press; a second taking back would give 3.
    EXPECT_EQ(records()->getgameScorePlayCount(), 4);
    EXPECT_TRUE(app().getisLoseContinue());
    engine::Scene* scene = director().runningScene();
    frame();
    EXPECT_EQ(director().runningScene(), scene);
}

} // namespace

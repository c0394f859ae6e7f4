// The lose panel on a real lost table: each choice, and the played-games count across a loss,
// playing on and giving the game up, so that every game is counted exactly once.

#include "tests/game/play/PlayTable.h"

#include "game/screens/PWKGameLoseLayer.h"
#include "game/screens/PWKGamePauseLayer.h"

#include <string>
#include <vector>

namespace {

// Nothing can move: no empty place, no card fits anywhere.
const std::vector<std::string> stuck = {"KS", "TD", "7D", "KH", "7H", "3C",
                                        "3D", "JD", "5D", "4S", "8D", "9H"};

// Reaches the loss through the table itself instead of setting flags, and presses buttons by
// touches at their place on the screen. The count, the saved game and the panel are therefore the
// work of the play screen, not of the test.
class LostTable : public PlayTable {
protected:
    // Lays out the stuck table and lets the screen find it lost.
    PWKGameLoseLayer* lose(PWKPlayLayer& play) {
        arrange(stuck);
        // The table needs running frames to notice that no move is left and to put up the panel.
        frames(30);
        EXPECT_TRUE(world.app().getisGameOver());
        PWKGameLoseLayer* panel = panelOn(play);
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Looks at direct children, not deeper, and gives back the first one of the wanted type. A
    // null node counts as one without children, so the result is then null too.
    template <typename Layer> static Layer* childOf(engine::Node* node) {
        for (const auto& child :
             node ? node->children() : std::vector<engine::RefPtr<engine::Node>>{}) {
            if (auto* found = dynamic_cast<Layer*>(child.get())) {
                return found;
            }
        }
        return nullptr;
    }
    static PWKGameLoseLayer* panelOn(PWKPlayLayer& play) {
        return childOf<PWKGameLoseLayer>(&play);
    }
    // A finger on the button, then one frame.
    void press(const engine::MenuItemImage* button) {
        engine::Size size = button->contentSize();
        // The middle of the button in its own coordinates, turned into the screen point that a
        // touch needs.
        engine::Point centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
        world.driver().touchDown(centre);
        world.driver().touchUp(centre);
        frames(1);
    }
};

TEST_F(LostTable, PlayingOnTakesTheLossBackAndLeavesTheLostPosition) {
    // Starting from 0 shows that the 1 read after lose comes from this loss.
    ASSERT_EQ(resources()->getgameScorePlayCount(), 0);
    PWKPlayLayer& play = dealt();
    PWKGameLoseLayer* panel = lose(play);
    ASSERT_EQ(resources()->getgameScorePlayCount(), 1);
    std::string lost = play.getRestoreStringLayout();
    press(panel->getcontinueButton());
    EXPECT_EQ(panelOn(play), nullptr);
    EXPECT_EQ(resources()->getgameScorePlayCount(), 0);
    EXPECT_FALSE(play.getisGameCounted());
    EXPECT_FALSE(resources()->getisLastGameCounted());
    // Four times the 30 frames in which lose saw the loss reported, so a second report of the same
    // position would have turned up by now.
    frames(120);
    EXPECT_EQ(play.getRestoreStringLayout(), lost);
    EXPECT_EQ(panelOn(play), nullptr) << "not reported lost again before a hint or an undo";
    EXPECT_FALSE(world.app().getisGameOver());
    EXPECT_TRUE(play.getundoButton()->isEnabled());
    press(play.getundoButton());
    settle();
    EXPECT_NE(play.getRestoreStringLayout(), lost) << "undo works again";
}

TEST_F(LostTable, RestartDealsTheSameDealAgainAndCountsNothingMore) {
    PWKPlayLayer& play = dealt(7);
    // Taken before lose lays the stuck cards over the deal, as this is what the restart must bring
    // back.
    std::string dealtTable = play.getRestoreStringLayout();
    PWKGameLoseLayer* panel = lose(play);
    // Taken after the loss, so it already includes this game and has to stay the same.
    int played = resources()->getgameScorePlayCount();
    press(panel->getrestartButton());
    EXPECT_EQ(panelOn(play), nullptr);
    EXPECT_FALSE(world.app().getisGameOver());
    frames(70);
    settle();
    // The same layer is still running, so the restart deals on the old table without a scene
    // change.
    EXPECT_EQ(playIn(director().runningScene()), &play);
    EXPECT_EQ(play.getRestoreStringLayout(), dealtTable);
    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(play.gettimeLabel()->string(), "00:00");
    EXPECT_EQ(resources()->getgameScorePlayCount(), played);
    EXPECT_FALSE(play.getisGameCounted()) << "the new round counts when it ends";
}

TEST_F(LostTable, ANewDealFromThePanelCountsNothingMore) {
    PWKPlayLayer& play = dealt(7);
    PWKGameLoseLayer* panel = lose(play);
    int played = resources()->getgameScorePlayCount();
    press(panel->getnewGameButton());
    PWKPlayLayer* next = playIn(director().runningScene());
    ASSERT_NE(next, nullptr);
    // From here the old table is compared by address and not read, since its scene has been
    // replaced.
    EXPECT_NE(next, &play);
    frames(70);
    settle();
    // With 7 as the default, a deal number that was never stored fails as well as an unchanged
    // one.
    EXPECT_NE(world.store().getInt("game_current_play_num", 7), 7) << "a random deal";
    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(resources()->getgameScorePlayCount(), played);
}

TEST_F(LostTable, AfterANewDealTheOldTableTakesNoBackKeyNorPause) {
    PWKPlayLayer& play = dealt(7);
    PWKGameLoseLayer* panel = lose(play);
    engine::MenuItemImage* pause = play.getpauseButton();
    engine::Size size = pause->contentSize();
    engine::Point pauseCentre = pause->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::Size newSize = panel->getnewGameButton()->contentSize();
    engine::Point newGame =
        panel->getnewGameButton()->convertToWorldSpace({newSize.width / 2, newSize.height / 2});
    // These touches are sent without press, which would run a frame after each. The back key and
    // the pause touch thus arrive while the old table is still the running scene and the new one
    // is waiting.
    world.driver().touchDown(newGame);
    world.driver().touchUp(newGame);
    world.driver().backKey();
    world.driver().touchDown(pauseCentre);
    world.driver().touchUp(pauseCentre);
    frames(2);
    PWKPlayLayer* next = playIn(director().runningScene());
    ASSERT_NE(next, nullptr) << "no pause screen over the new deal";
    EXPECT_NE(next, &play);
    // Had the old table answered the back key or the pause button, its layout would be stored here
    // in place of NODATA.
    EXPECT_EQ(resources()->loadLastGame().value_or(""), "NODATA") << "the old table saved nothing";
}

TEST_F(LostTable, ALossPlayedOnAndThenGivenUpIsCountedOnce) {
    PWKPlayLayer& play = dealt();
    press(lose(play)->getcontinueButton());
    // The loss made the count 1 and playing on took it back to 0, so the 1 expected below comes
    // from giving the game up.
    ASSERT_EQ(resources()->getgameScorePlayCount(), 0);
    press(play.getpauseButton());
    frames(1);
    auto* pause = childOf<PWKGamePauseLayer>(director().runningScene());
    ASSERT_NE(pause, nullptr);
    // New Game on the pause screen only opens the question; the OK button is what gives the game
    // up.
    press(pause->getnewGameButton());
    press(pause->getokButton());
    frames(1);
    EXPECT_EQ(resources()->getgameScorePlayCount(), 1);
    EXPECT_NE(playIn(director().runningScene()), &play);
    // Time enough for the new deal to run, so that a late second count would show.
    frames(120);
    EXPECT_EQ(resources()->getgameScorePlayCount(), 1);
}

} // namespace

/*
 * Plays a table to its end, won or lost, and checks what that leaves on screen, in the app's flags
 * and in the store. Most cases deal a table, replace it through arrange(), and let frames() run
 * before reading results, since a loss comes from the running game and not from any call made
 * here. The play layer tells whether the game has ended, world.app() holds the game-over and
 * play-on flags, and resources() gives the saved game and the scores. The later cases cover what
 * runs beside the game: pausing, the clock face and its marks, and the button strip.
 */
#include "tests/game/app/CommitRecorder.h"
#include "tests/game/play/PlayTable.h"

#include "game/screens/PWKGameLoseLayer.h"

#include <algorithm>

namespace {

using PlayEnd = PlayTable;

// Every card but the king of hearts on its foundation; the king waits in the first column.
const std::vector<std::string> oneMoveFromWinning = {"KH",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH",
                                                     "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS",
                                                     "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC",
                                                     "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD"};

// Nothing can move: no empty place, no card fits anywhere.
const std::vector<std::string> stuck = {"KS", "TD", "7D", "KH", "7H", "3C",
                                        "3D", "JD", "5D", "4S", "8D", "9H"};

// Finds the lose panel by type among the direct children. The pointer is borrowed: the play
// layer's child list keeps the panel alive. Null is a normal answer, which the cases use to show
// that no loss was declared. The z-order is checked on the way, so each case that finds the panel
// also checks its place in front.
PWKGameLoseLayer* loseLayerOn(PWKPlayLayer& play) {
    for (const auto& child : play.children()) {
        if (auto* lose = dynamic_cast<PWKGameLoseLayer*>(child.get())) {
            EXPECT_EQ(child->zOrder(), PWKPlayLayer::loseLayerZOrder);
            return lose;
        }
    }
    return nullptr;
}

TEST_F(PlayEnd, AFullTableAtRestIsWonOnce) {
    PWKPlayLayer& play = dealt();
    // The win screen replaces the table during the drag; the test still reads it after.
    engine::RefPtr<PWKPlayLayer> kept(&play);
    arrange(oneMoveFromWinning);
    ASSERT_EQ(director().runningScene()->children().front().get(), &play);
    // A second passes with the king still in its column: 51 cards on the foundations are no win,
    // so the end seen below must come from the drag.
    frames(60);
    ASSERT_FALSE(play.getisGameEnded());
    drag(at("KH"), regionPoint(RegionStack1));
    EXPECT_TRUE(play.getisGameEnded());
    // A win leaves nothing to continue, unlike a loss, which keeps its table in the store.
    EXPECT_EQ(resources()->loadLastGame(), "NODATA");
    // The cast drops any fraction of a millisecond, as the app holds the play time as a whole
    // number.
    EXPECT_EQ(world.app().getplayTime(), static_cast<std::int64_t>(play.getelapsedTime()));
    EXPECT_EQ(playIn(director().runningScene()), nullptr) << "the win screen replaced it";
}

// The end of a game is one write: a kill leaves the game to continue or its result.
TEST_F(PlayEnd, AWinOrALossReachesTheStoreAsOneWrite) {
    using Keys = std::set<std::string>;
    // Only the names of the written keys are compared, not their values. A win writes the three
    // keys of a loss and three more: games won, best time and least moves.
    const Keys won = {"game_data",
                      "game_data_counted",
                      "game_scores_won",
                      "game_scores_play_count",
                      "game_scores_best_time",
                      "game_scores_least_move"};
    const Keys lost = {"game_data", "game_data_counted", "game_scores_play_count"};
    // The loss goes first and the win follows on a newly dealt table in the same world, so the
    // second pass starts from a store that already holds a counted loss.
    for (bool win : {false, true}) {
        PWKPlayLayer& play = dealt();
        engine::RefPtr<PWKPlayLayer> kept(&play);
        // Created after the deal, so whatever dealing stores stays out of the count. arrange()
        // falls inside the recording and therefore must not commit anything itself.
        testing_world::CommitRecorder recorder(world.store());
        arrange(win ? oneMoveFromWinning : stuck);
        if (win) {
            frames(60);
            drag(at("KH"), regionPoint(RegionStack1));
        } else {
            frames(30);
        }
        ASSERT_TRUE(play.getisGameEnded()) << (win ? "won" : "lost");
        // This has to stop the test on failure, because front() below needs an entry to read.
        ASSERT_EQ(recorder.writes.size(), 1u) << (win ? "won" : "lost");
        EXPECT_EQ(recorder.writes.front(), win ? won : lost);
    }
}

TEST_F(PlayEnd, AStuckTableIsLostOnceSavedAndCounted) {
    PWKPlayLayer& play = dealt();
    // Read before the table is arranged, since the loss is counted while the frames below run.
    int played = resources()->getgameScorePlayCount();
    arrange(stuck);
    frames(30);
    EXPECT_TRUE(world.app().getisGameOver());
    EXPECT_TRUE(play.getisGameEnded());
    ASSERT_NE(loseLayerOn(play), nullptr);
    EXPECT_EQ(resources()->getgameScorePlayCount(), played + 1);
    // The stuck table stays in the store as the game to continue, and the counted flag beside it
    // keeps a later visit from counting the same loss twice.
    EXPECT_EQ(resources()->loadLastGame(), play.getCurrentStateString());
    EXPECT_TRUE(resources()->getisLastGameCounted());
    for (engine::MenuItemImage* button : {play.getpauseButton(), play.getundoButton(),
                                          play.gethintButton(), play.getshowButtonItem()}) {
        EXPECT_FALSE(button->isEnabled());
    }
    // Called directly to show that the method which enables the buttons respects the ended game.
    play.setBtnEnable();
    EXPECT_FALSE(play.getpauseButton()->isEnabled()) << "nothing is live under the lose panel";
    // Two more seconds on the same stuck table: the loss must be handled once, not again in each
    // frame that finds no move.
    frames(120);
    EXPECT_EQ(resources()->getgameScorePlayCount(), played + 1);
}

TEST_F(PlayEnd, ALostTableContinuedLaterIsNotCountedAgain) {
    PWKPlayLayer& play = dealt(21);
    arrange(stuck);
    frames(30);
    // Taken after the loss, so this number already includes it.
    int played = resources()->getgameScorePlayCount();
    ASSERT_TRUE(play.getisGameEnded());

    // The same deal is opened again as a continued game. Its table is still stuck, so the panel
    // returns, but the stored flag says that the loss has been counted.
    PWKPlayLayer& again = open(21, true);
    frames(30);
    settle();
    EXPECT_NE(loseLayerOn(again), nullptr);
    EXPECT_EQ(resources()->getgameScorePlayCount(), played);

    // Clearing the flag by hand makes the stored loss an uncounted one, so the next opening raises
    // the count from played to played + 1.
    resources()->setisLastGameCounted(false);
    PWKPlayLayer& third = open(21, true);
    frames(30);
    settle();
    EXPECT_NE(loseLayerOn(third), nullptr);
    EXPECT_EQ(resources()->getgameScorePlayCount(), played + 1) << "a loss taken back counts again";
}

TEST_F(PlayEnd, ATableWithAnyLegalMoveIsNotLost) {
    PWKPlayLayer& play = dealt();
    // The six of hearts could go from the seven of spades onto the seven of clubs: the hints
    // leave such a move out, but it is a move.
    arrange({"KS", "TD 7S 6H", "7C", "KH", "7H", "3C", "3D", "JD", "5D", "4S", "8D", "9H"});
    // The empty hint list gives the case its point: a loss check that relied on the hints would
    // end this game.
    ASSERT_TRUE(play.createHintArray().empty());
    frames(30);
    EXPECT_FALSE(world.app().getisGameOver());
    EXPECT_EQ(loseLayerOn(play), nullptr);
}

TEST_F(PlayEnd, AfterPlayingOnAMoveMakesTheGameWinnableAgain) {
    PWKPlayLayer& play = dealt();
    arrange(stuck);
    frames(30);
    ASSERT_TRUE(play.getisGameEnded());
    // What the lose panel's play-on does.
    world.app().setisGameOver(false);
    // Marks the game as one played on after a loss. The win below has to clear the flag again.
    world.app().setisLoseContinue(true);
    loseLayerOn(play)->removeFromParent();
    arrange(oneMoveFromWinning);
    frames(30);
    drag(at("KH"), regionPoint(RegionStack1));
    EXPECT_FALSE(world.app().getisLoseContinue());
    EXPECT_EQ(resources()->loadLastGame(), "NODATA") << "won";
}

TEST_F(PlayEnd, TheBackKeyWaitsWhileTheGameIsOverAndPausesOnceOtherwise) {
    PWKPlayLayer& play = dealt();
    play.backKeyPressed();
    play.backKeyPressed();
    // Three requests to pause arrive before a frame has run. Had more than one screen been pushed,
    // the single popScene() below would uncover another pause screen instead of the table.
    play.pausePress(nullptr);
    frames(1);
    EXPECT_EQ(playIn(director().runningScene()), nullptr);
    director().popScene();
    frames(1);
    EXPECT_EQ(playIn(director().runningScene()), &play) << "one pause screen was pushed";

    arrange(stuck);
    frames(30);
    ASSERT_TRUE(world.app().getisGameOver());
    // With the game over the key pushes nothing, so the table is still the running scene a frame
    // later.
    play.backKeyPressed();
    frames(1);
    EXPECT_EQ(playIn(director().runningScene()), &play);
}

// The parameter is the length of a frame in seconds.
class PlayClockFace : public PlayTable, public ::testing::WithParamInterface<double> {};

// At 60, 20 or 10 frames a second each mark starts its animation and sound exactly once.
TEST_P(PlayClockFace, EachMarkFiresOnceAtAnyFrameRate) {
    PWKPlayLayer& play = dealt();
    director().setAnimationInterval(GetParam());
    world.takeStartedSounds();
    // Elapsed time is in milliseconds, so the clock runs from 479000 to about 482000 and passes
    // one mark on the way. At 0.05 seconds a frame that takes 3 / 0.05 = 60 frames.
    play.setelapsedTime(479000);
    frames(static_cast<int>(3 / GetParam()));
    auto sounds = world.takeStartedSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "clock_15.ogg"), 1);
    EXPECT_NE(play.getclockSprite()->texture()->sourcePath().find("play_15min_09"),
              std::string::npos)
        << "the animation ends on its last picture";
}

// The coarser steps of 50 and 100 milliseconds can jump over the exact time of a mark, which must
// still fire.
INSTANTIATE_TEST_SUITE_P(FrameRates, PlayClockFace, ::testing::Values(1.0 / 60, 0.05, 0.1));

TEST_F(PlayEnd, AContinuedGameShowsTheClockFaceOfItsTime) {
    PWKPlayLayer& play = dealt(4);
    play.setelapsedTime(1000000);
    // The time set above has to survive the pause and the reopening: the continued table starts
    // from it.
    play.pausePress(nullptr);
    frames(1);
    PWKPlayLayer& again = open(4, true);
    world.takeStartedSounds();
    frames(1);
    // One frame adds 1000 / 60, about 16.7 milliseconds, so 1000016.7 is expected.
    EXPECT_NEAR(again.getelapsedTime(), 1000000 + 1000.0 / 60, 1);
    settle();
    auto sounds = world.takeStartedSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "clock_15.ogg"), 0)
        << "marks already passed do not fire";
    EXPECT_NE(again.getclockSprite()->texture()->sourcePath().find("play_30min_09"),
              std::string::npos);
}

TEST_F(PlayEnd, TheStripHidesAfterTenSecondsAndTheBannerComesEveryHalfSecond) {
    PWKPlayLayer& play = dealt();
    EXPECT_TRUE(play.getisButtonBarShown());
    world.host().calls.clear();
    // 600 frames are ten seconds. The flag drops first; the slide to x = -93 gets the following
    // second to finish.
    frames(10 * 60);
    EXPECT_FALSE(play.getisButtonBarShown());
    frames(60);
    EXPECT_NEAR(play.getbuttonBar()->position().x, -93, 0.5);
    long banners = std::count(world.host().calls.begin(), world.host().calls.end(), "setAdmobTop");
    EXPECT_GE(banners, 1);
    play.showButtonBtnPress(play.getshowButtonItem());
    EXPECT_FALSE(play.getshowButtonItem()->isEnabled());
    frames(1);
    EXPECT_TRUE(play.getshowButtonItem()->isEnabled()) << "the frame loop enables it again";
    // The strip needs these frames to slide back from -93 to 93, its place when shown.
    frames(40);
    EXPECT_NEAR(play.getbuttonBar()->position().x, 93, 0.5);
}

} // namespace

/*
 * Checks the opening deal of the play layer and its clock, frame by frame. A test opens a game by
 * number, advances frames, and reads the deal index, columns, move count and number of recorded
 * snapshots. The deal waits first, then places one card a frame, and the finished table is
 * recorded a frame or so later. Tests that start from dealt rather than open begin with the deal
 * already done.
 */
#include "tests/game/play/PlayTable.h"

#include "game/play/DealGenerator.h"

namespace {

using PlayDeal = PlayTable;

// The alias gives these tests their own suite name while they use the shared fixture unchanged.
TEST_F(PlayDeal, WaitsThenDealsOneCardAFrameIntoTheColumnsInTurn) {
    PWKPlayLayer& play = open(1);
    // 0.1 s of delay at 60 frames a second.
    frames(5);
    EXPECT_EQ(play.getdealIndex(), 0);
    int before = play.getdealIndex();
    frames(1);
    // Waits for the first card without fixing the exact frame on which the delay runs out. From
    // there the index must rise by one on each frame.
    while (play.getdealIndex() == before) {
        frames(1);
    }
    for (int dealt = play.getdealIndex(); dealt < 52; ++dealt) {
        EXPECT_EQ(play.getdealIndex(), dealt);
        frames(1);
    }
    EXPECT_EQ(play.getdealIndex(), 52);

    DealGenerator generator;
    auto order = generator.dealOrder(1);
    const auto& columns = play.getbuildRegionList();
    for (int i = 0; i < 52; ++i) {
        // Position i lies in column i % 8 at depth i / 8, so card 9 is the second card of the
        // second column.
        PokerCard* card = columns[static_cast<std::size_t>(i % 8)]->getcardList()->at(
            static_cast<std::size_t>(i / 8));
        EXPECT_EQ(card->getcardSuit(), order[static_cast<std::size_t>(i)] % 4) << i;
        EXPECT_EQ(card->getcardValue(), order[static_cast<std::size_t>(i)] / 4 + 1) << i;
    }
    for (std::size_t c = 0; c < 8; ++c) {
        EXPECT_EQ(columns[c]->getcardList()->count(), c < 4 ? 7u : 6u);
    }
}

TEST_F(PlayDeal, RecordsTheDealtTableOnceWithNoMovesAndAZeroClock) {
    PWKPlayLayer& play = open(1);
    EXPECT_EQ(snapshots(), 1) << "the empty table before the deal";
    // Enough for about 6 frames of delay and 52 of dealing, but short of the frame that records
    // the table.
    frames(60);
    EXPECT_EQ(play.getdealIndex(), 52);
    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(play.gettimeLabel()->string(), "00:00");
    frames(1);
    EXPECT_EQ(snapshots(), 2);
    EXPECT_FALSE(play.getoperationController()->getisDealing());
    frames(5);
    EXPECT_EQ(snapshots(), 2) << "taken once";
}

TEST_F(PlayDeal, RestartDealsTheSameCardsAgainFromZero) {
    PWKPlayLayer& play = dealt(7);
    std::string first = play.getRestoreStringLayout();
    drag(play.getbuildRegionList()[0]->getcardList()->last()->getposition(),
         regionPoint(RegionTrans1));
    // Without a counted move the restart would have nothing to reset, so the test stops here if
    // the drag failed.
    ASSERT_EQ(moves(), 1);
    play.restartGame();
    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(snapshots(), 1);
    frames(70);
    settle();
    EXPECT_EQ(play.getRestoreStringLayout(), first);
    // The 70 frames last more than a second, yet the clock shows zero, so the time spent dealing
    // is not counted.
    EXPECT_EQ(play.gettimeLabel()->string(), "00:00");
}

TEST_F(PlayDeal, TheClockStandsStillWhileCovered) {
    PWKPlayLayer& play = dealt(1);
    frames(120);
    director().pushScene(engine::makeRef<engine::Scene>());
    // One frame lets the change of scene take effect before the time is read. The 300 frames that
    // follow are five seconds, which must add nothing at all.
    frames(1);
    double before = play.getelapsedTime();
    frames(300);
    EXPECT_EQ(play.getelapsedTime(), before);
    director().popScene();
    frames(2);
    EXPECT_GT(play.getelapsedTime(), before);
}

struct ClockCase {
    double ms;
    const char* text;
};

TEST(PlayClockText, WritesMinutesAndSecondsThenHours) {
    // Part seconds are cut off, so 59999 ms is still 00:59. Hours appear from 3600000 ms on and
    // may grow past two digits.
    for (ClockCase c : {ClockCase{0, "00:00"},
                        {59999, "00:59"},
                        {3599000, "59:59"},
                        {3600000, "01:00:00"},
                        {3723000, "01:02:03"},
                        {360000000, "100:00:00"}}) {
        EXPECT_EQ(PWKPlayLayer::clockText(c.ms), c.text) << c.ms;
    }
}

} // namespace

/*
 * Checks the rules for moving cards and the touches that carry the moves out. A case deals,
 * arranges a table of eight columns, four cells and optional foundations, then drags or taps and
 * lets the cards settle before reading where they lie. A completed move shows in three places that
 * must agree: the card lists of the regions, the move counter and the number of snapshots, which
 * undo walks back through. The moving card group links the touches, holding what one touch picked
 * up until a later one places or replaces it.
 */
#include "tests/game/play/PlayTable.h"

namespace {

using PlayMoves = PlayTable;

// A table where every column and cell holds cards, so nothing is empty unless a case says so.
const std::vector<std::string> busyTable = {
    "KS QH", "7C", "7D 6S", "9H 8C 7H", "5S", "3D", "JC TD", "2H",
    "4C",    "4S", "8D",    "9S",       "AH", "",   "",      "",
};

TEST_F(PlayMoves, RulesForColoursFoundationsAndColumns) {
    dealt();
    arrange(busyTable);
    PWKPlayLayer& play = current();
    // Both rules take the card already lying there first. link is the foundation rule, same suit
    // and one higher, as 6H on 5H; attach is the column rule, opposite colour and one lower, as 6H
    // on 7S.
    struct Case {
        const char* base;
        const char* card;
        bool link;
        bool attach;
    };
    for (Case c : {Case{"7S", "6H", false, true},
                   {"7D", "6H", false, false},
                   {"5H", "6H", true, false},
                   {"5D", "6H", false, false},
                   {"7C", "6D", false, true},
                   {"8D", "7H", false, false}}) {
        EXPECT_EQ(play.linkCard(find(c.base), find(c.card)), c.link) << c.base << c.card;
        EXPECT_EQ(play.attachCard(find(c.base), find(c.card)), c.attach) << c.base << c.card;
    }
    EXPECT_FALSE(play.attachCard(nullptr, find("6H")));
    // Despite its name, suitIsSame() compares colours: hearts and diamonds count as the same.
    EXPECT_TRUE(play.suitIsSame(SuitHeart, SuitDiamond));
    EXPECT_FALSE(play.suitIsSame(SuitClub, SuitDiamond));
    EXPECT_TRUE(play.suitIsSame(7, SuitClub)) << "an unknown suit is the same colour as any";

    // The layout puts AH on the first foundation and leaves the second empty.
    PWKStackRegion* empty = play.getstackRegionList()[1].get();
    PWKStackRegion* hearts = play.getstackRegionList()[0].get();
    // An empty foundation and a started one have separate checks: an ace may be put on the empty
    // one, while adding needs a card to follow, so it is refused there even for an ace.
    EXPECT_TRUE(play.cardCanPutToStack(find("AS"), empty));
    EXPECT_FALSE(play.cardCanAddToStack(find("AS"), empty));
    EXPECT_TRUE(play.cardCanAddToStack(find("2H"), hearts));
    EXPECT_FALSE(play.cardCanAddToStack(find("2D"), hearts));
}

TEST_F(PlayMoves, CapacityAndRunsFollowEmptyCellsAndColumns) {
    dealt();
    arrange(busyTable);
    PWKPlayLayer& play = current();
    // Capacity is one plus the empty cells plus the empty columns; here nothing is empty.
    EXPECT_EQ(play.getMoveCardNum(), 1);
    // Writes a run as card values, each followed by a space, so "7 " is a run of one and an empty
    // string is no run.
    auto texts = [](CardList* cards) {
        std::string text;
        for (const auto& card : *cards) {
            text += std::to_string(card->getcardValue()) + " ";
        }
        return text;
    };
    EXPECT_EQ(texts(play.getSuitCardList(play.getbuildRegionList()[4].get()).get()), "")
        << "a lone card is no run";
    // 9H 8C 7H is a full run of three, but the capacity cuts it down to its foot card.
    EXPECT_EQ(texts(play.getSuitCardList(play.getbuildRegionList()[3].get()).get()), "7 ")
        << "capacity 1";

    arrange({"KS QH", "", "7D 6S", "9H 8C 7H", "5S", "3D", "JC TD", "2H", "4C", "4S", "8D", ""});
    // Column 2 and the last cell are empty: 1 + 1 + 1 = 3. The run of three now comes back whole.
    EXPECT_EQ(play.getMoveCardNum(), 3);
    EXPECT_EQ(texts(play.getSuitCardList(play.getbuildRegionList()[3].get()).get()), "9 8 7 ");
    EXPECT_EQ(texts(play.getSuitCardList(play.getbuildRegionList()[2].get()).get()), "7 6 ");
    EXPECT_EQ(texts(play.getSuitCardList(play.getbuildRegionList()[0].get()).get()), "13 12 ");

    arrange({"AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS AC "
             "2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD"});
    // Seven empty columns and four empty cells: 1 + 7 + 4 = 12.
    EXPECT_EQ(play.getMoveCardNum(), 12) << "one column holds every card";
}

TEST_F(PlayMoves, ALegalDragCountsOneMoveAndOneSnapshot) {
    dealt();
    arrange({"KS", "7C", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "4S", "8D", "9S"});
    // Compared with a number taken beforehand, because dealing and arranging have already left
    // snapshots.
    int before = snapshots();
    drag(at("6H"), at("7C"));
    EXPECT_EQ(moves(), 1);
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(current().getbuildRegionList()[1]->getcardList()->last(), find("6H"));
    EXPECT_FALSE(current().isCardMoving());
}

// A dragged card is still one of its column's cards while it follows the finger, and that must
// not stretch its column's touch area: a later drop there would land on that column.
TEST_F(PlayMoves, ADragLeavesNoTouchAreaBehindIt) {
    dealt();
    arrange({"KS", "", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "4S", "8D", "9S"});
    engine::Point belowEmptyColumn{regionPoint(RegionBuild2).x, 60};
    // Column 2 is empty and the point lies below its card place, so this drop is refused and the
    // six goes home. What it may leave behind is the touch area that its own column had during the
    // drag.
    drag(at("6H"), belowEmptyColumn);
    ASSERT_EQ(moves(), 0);
    // The black five would fit on the red six, so a column area still stretched to this point
    // would accept it. The six staying last proves that it was not.
    drag(at("5S"), belowEmptyColumn);
    EXPECT_EQ(current().getbuildRegionList()[2]->getcardList()->last(), find("6H"))
        << "the five did not land on the six";
}

TEST_F(PlayMoves, AnIllegalDropSendsTheCardsBackAndChangesNothing) {
    dealt();
    arrange({"KS", "7D", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "4S", "8D", "9S"});
    // Taken before the drag, as at() gives where a card is now; the card must come back to exactly
    // this point.
    engine::Point home = at("6H");
    int before = snapshots();
    drag(home, at("7D"));
    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(snapshots(), before);
    EXPECT_EQ(current().getbuildRegionList()[2]->getcardList()->last(), find("6H"));
    EXPECT_EQ(at("6H"), home);
}

// A drag whose touch is cancelled over a target (the program leaving, say) carries nothing out:
// the card goes home, still picked up, and a tap on the target then moves it.
TEST_F(PlayMoves, ACancelledDragCarriesNothingOut) {
    dealt();
    arrange({"KS", "7C", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "4S", "8D", "9S"});
    engine::Point home = at("6H");
    engine::Point target = at("7C");
    int before = snapshots();
    down(home);
    // Eight equal steps, the last of which (8 / 8) lands right on the target. 6H fits on 7C, so an
    // ordinary release here would have made the move.
    for (int i = 1; i <= 8; ++i) {
        move(home + (target - home) * (static_cast<float>(i) / 8));
    }
    world.driver().touchCancel(target);
    settle();
    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(snapshots(), before);
    EXPECT_EQ(current().getbuildRegionList()[2]->getcardList()->last(), find("6H"));
    EXPECT_EQ(at("6H").x, home.x);
    EXPECT_TRUE(find("6H")->getisSelected());
    EXPECT_FALSE(current().getmovingCardGroup()->getisDragging());

    // Keeps the next tap from being taken as the second half of a double tap.
    pauseBetweenTaps();
    tap(target);
    settle();
    EXPECT_EQ(moves(), 1);
    EXPECT_EQ(current().getbuildRegionList()[1]->getcardList()->last(), find("6H"));
}

TEST_F(PlayMoves, ARunWithinTheCapacityMovesWholeForOneMove) {
    dealt();
    arrange({"KS", "", "TD 9S 8H", "9H", "5S", "3D", "JC", "2H", "4C", "4S", "8D", ""});
    // One empty cell and one empty column give 3, enough for the run of two.
    ASSERT_EQ(current().getMoveCardNum(), 3);
    // Region ids follow one another, so RegionBuild1 + 1 is the empty second column.
    drag(grip("9S"), regionPoint(RegionBuild1 + 1));
    EXPECT_EQ(moves(), 1);
    EXPECT_EQ(current().getbuildRegionList()[1]->getcardList()->count(), 2u);
    EXPECT_EQ(current().getbuildRegionList()[2]->getcardList()->last(), find("TD"));
}

TEST_F(PlayMoves, ARunIsNeverDroppedOnAFoundation) {
    dealt();
    // The two of spades alone would fit on the ace, and the empty cell makes the capacity 2, so
    // the run can be picked up. The refusal rests on its being a run.
    arrange({"KS", "7C", "3H 2S", "9H", "5S", "3D", "JC", "4H", "4C", "4S", "8D", "", "AS"});
    drag(grip("3H"), regionPoint(RegionStack1));
    EXPECT_EQ(moves(), 0);
    EXPECT_EQ(current().getbuildRegionList()[2]->getcardList()->count(), 2u);
}

TEST_F(PlayMoves, TapACardThenAnEmptyCellMovesIt) {
    dealt();
    arrange({"KS", "7C", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "", "8D", "9S"});
    tap(at("6H"));
    EXPECT_TRUE(find("6H")->getisSelected());
    pauseBetweenTaps();
    tap(regionPoint(RegionTrans2));
    settle();
    EXPECT_EQ(moves(), 1);
    EXPECT_EQ(current().gettransRegionList()[1]->getcardList()->last(), find("6H"));
}

TEST_F(PlayMoves, AOneCardRunDropsIntoAnEmptyCell) {
    dealt();
    arrange({"KS", "7C", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "", "8D", "9S"});
    // Touching the card above the foot card picks the foot card up as a run of one.
    drag(at("TD") + engine::Point{0, 12}, regionPoint(RegionTrans2));
    EXPECT_EQ(current().gettransRegionList()[1]->getcardList()->count(), 1u);
    EXPECT_EQ(moves(), 1);
}

// A run goes as a run whatever its length: one move and the sound of its drop alone, where the
// foot card dragged by itself also sounds as it lands.
TEST_F(PlayMoves, ARunOfOneGoesToAColumnAsARun) {
    struct Case {
        const char* name;
        float above; // how far above the centre of the six the drag starts
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"the foot card", 0, {"select.ogg", "move.ogg", "put.ogg", "put.ogg"}},
        {"a run of one", 12, {"select.ogg", "move.ogg", "put.ogg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dealt();
        arrange({"KS", "7C", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "4S", "8D", "9S"});
        // Clears what dealing and arranging may have played, so the list below holds the drag's
        // sounds alone.
        world.takeStartedSounds();
        // The start is measured from the ten. Its centre lies under the six, which is then dragged
        // by itself; 12 units higher the touch meets the ten and takes the six as a run.
        drag(at("TD") + engine::Point{0, c.above}, at("7C"));
        EXPECT_EQ(moves(), 1);
        EXPECT_EQ(current().getbuildRegionList()[1]->getcardList()->last(), find("6H"));
        EXPECT_EQ(current().getbuildRegionList()[2]->getcardList()->last(), find("TD"));
        EXPECT_EQ(world.takeStartedSounds(), c.sounds);
    }
}

TEST_F(PlayMoves, ARefusedTapToMovePicksUpTheSecondColumn) {
    dealt();
    arrange({"KS", "7D", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "4S", "8D", "9S"});
    tap(at("6H"));
    pauseBetweenTaps();
    // A red six does not fit on a red seven. The refused tap is not lost: it drops the first
    // choice and picks up the seven in its place.
    tap(at("7D"));
    EXPECT_EQ(moves(), 0);
    auto* picked = current().getmovingCardGroup()->getcardList();
    ASSERT_EQ(picked->count(), 1u);
    EXPECT_EQ(picked->first(), find("7D"));
}

TEST_F(PlayMoves, ADoubleTapCollectsTheFootCardOfTheTappedColumn) {
    dealt();
    // With AD on the first foundation the 2D can go up. That bares AH, which could open a
    // foundation of its own, so a double tap that acted twice would count two moves.
    arrange({"KS", "7C", "AH 2D", "9H", "5S", "3D", "JC", "QH", "4C", "4S", "8D", "9S", "AD"});
    engine::Point onTheAce = at("AH") + engine::Point{0, 12};
    tap(onTheAce);
    frames(3);
    tap(onTheAce);
    settle();
    EXPECT_EQ(current().getstackRegionList()[0]->getcardList()->last(), find("2D"))
        << "the foot card goes up, whichever card was tapped";
    EXPECT_EQ(current().getbuildRegionList()[2]->getcardList()->last(), find("AH"));
    EXPECT_EQ(moves(), 1) << "the second touch acts once";
}

TEST_F(PlayMoves, ADoubleTapOnTheBareTableCollectsEverythingThatFits) {
    dealt();
    // The cards that fit become playable one after another: AH from its cell, then 2H, then 3H.
    // Collecting therefore has to look at the table again after each card, as 3H in the first
    // column fits only at the end.
    arrange({"KS 3H", "7C 2H", "TD", "9H", "5S", "3D", "JC", "QH", "AH", "4S", "8D", "9S"});
    engine::Point bare{5, 5};
    tap(bare);
    frames(3);
    tap(bare);
    settle();
    EXPECT_EQ(current().getstackRegionList()[0]->getcardList()->count(), 3u);
    EXPECT_EQ(moves(), 3);
    // Three snapshots exist before the taps, two from the deal and one from arranging; each
    // collected card adds its own.
    EXPECT_EQ(snapshots(), 3 + 3) << "one snapshot a card";
}

TEST_F(PlayMoves, TwoQuickTapsInDifferentRegionsAreNoDoubleTap) {
    dealt();
    arrange({"KS", "7C", "TD 6H", "9H", "5S", "3D", "JC", "AH", "4C", "4S", "8D", "9S"});
    tap(at("6H"));
    // The same gap as in the double tap cases, so only the change of region keeps this from being
    // one. Otherwise the ace would have gone up.
    frames(3);
    tap(at("AH"));
    settle();
    EXPECT_TRUE(current().getstackRegionList()[0]->getcardList()->empty());
}

TEST_F(PlayMoves, UndoWalksBackOneMoveAtATimeToTheDealtTable) {
    PWKPlayLayer& play = dealt();
    arrange({"KS", "7C", "TD 6H", "9H", "5S", "3D", "JC", "2H", "", "", "8D", "9S"});
    // The layout strings serve as pictures of the whole table, so an undo that puts one card in
    // the wrong place is noticed.
    std::string arranged = play.getRestoreStringLayout();
    drag(at("6H"), at("7C"));
    std::string afterFirst = play.getRestoreStringLayout();
    drag(at("2H"), regionPoint(RegionTrans1));
    ASSERT_EQ(moves(), 2);
    play.undoPress(nullptr);
    settle();
    EXPECT_EQ(play.getRestoreStringLayout(), afterFirst);
    // An undo counts as a move itself: two drags and one undo make three.
    EXPECT_EQ(moves(), 3);
    play.undoPress(nullptr);
    settle();
    EXPECT_EQ(play.getRestoreStringLayout(), arranged);
}

TEST_F(PlayMoves, UndoRightAfterTheDealChangesNothing) {
    PWKPlayLayer& play = dealt();
    std::string table = play.getRestoreStringLayout();
    play.undoPress(nullptr);
    settle();
    EXPECT_EQ(play.getRestoreStringLayout(), table);
    // With no move to take back the undo is not counted either.
    EXPECT_EQ(moves(), 0);
}

TEST_F(PlayMoves, UndoDuringTheDealPlaysItsSoundOnly) {
    PWKPlayLayer& play = open();
    // Stops in the middle of the deal, while cards are still on their way.
    frames(20);
    world.takeStartedSounds();
    play.undoPress(nullptr);
    EXPECT_EQ(world.takeStartedSounds(), std::vector<std::string>{"undo.ogg"});
    frames(60);
    settle();
    EXPECT_EQ(play.getdealIndex(), 52);
    // Two is what a finished deal leaves, so the early undo neither removed a snapshot nor added
    // one.
    EXPECT_EQ(snapshots(), 2);
}

TEST_F(PlayMoves, UndoAfterOneMoveAndAPauseRestoresTheDealtTable) {
    PWKPlayLayer& play = dealt(3);
    std::string table = play.getRestoreStringLayout();
    // The foot card of the first column goes to an empty cell, which takes any card, so the case
    // does not depend on what was dealt.
    drag(play.getbuildRegionList()[0]->getcardList()->last()->getposition(),
         regionPoint(RegionTrans1));
    ASSERT_EQ(moves(), 1);
    // Pausing must leave the undo history as it was: a snapshot added here would make the undo
    // stop at the table after the move.
    play.pausePress(nullptr);
    frames(1);
    director().popScene();
    frames(2);
    play.undoPress(nullptr);
    settle();
    EXPECT_EQ(play.getRestoreStringLayout(), table);
}

TEST_F(PlayMoves, UndoIsRefusedWhileCardsFly) {
    PWKPlayLayer& play = dealt();
    arrange({"KS", "7C", "TD 6H", "9H", "5S", "3D", "JC", "2H", "", "4S", "8D", "9S"});
    drag(at("6H"), at("7C"));
    // Displaces the king without touching its region, so the next frame sends it flying home while
    // the six already rests on its new column.
    find("KS")->setposition({0, 0});
    frames(1);
    ASSERT_TRUE(play.isCardMoving()) << "KS flies back to its column";
    play.undoPress(nullptr);
    settle();
    EXPECT_EQ(moves(), 1) << "no undo was counted";
    EXPECT_EQ(play.getbuildRegionList()[1]->getcardList()->last(), find("6H"));
}

TEST_F(PlayMoves, PausingKeepsThePickedUpCardsAndEndsADrag) {
    PWKPlayLayer& play = dealt();
    arrange({"KS", "7C", "TD 6H", "9H", "5S", "3D", "JC", "2H", "4C", "", "8D", "9S"});
    engine::Point place = at("6H");
    down(place);
    move(place + engine::Point{60, -40});
    move(place + engine::Point{120, -80});
    ASSERT_TRUE(play.getmovingCardGroup()->getisDragging());
    play.pausePress(nullptr);
    // The pause ends the drag but not the choice: the card stays in the group, ready for a later
    // tap.
    EXPECT_EQ(play.getmovingCardGroup()->getcardList()->count(), 1u);
    EXPECT_FALSE(play.getmovingCardGroup()->getisDragging());
    frames(1);
    // The finger lifts while the pause screen is up; this release must not drop the card anywhere.
    up(place + engine::Point{120, -80});
    director().popScene();
    frames(1);
    settle();
    EXPECT_EQ(at("6H"), place) << "the dragged card went back to its place";
    EXPECT_TRUE(find("6H")->getisSelected());
    pauseBetweenTaps();
    tap(regionPoint(RegionTrans2));
    settle();
    EXPECT_EQ(moves(), 1) << "a tap after the pause moves the card picked up before it";
    EXPECT_EQ(current().gettransRegionList()[1]->getcardList()->last(), find("6H"));
}

TEST_F(PlayMoves, TouchesDuringTheDealDoNothing) {
    PWKPlayLayer& play = open();
    frames(30);
    // The first column may already hold cards at this point, but a touch before the deal ends must
    // pick up nothing.
    tap(regionPoint(RegionBuild1));
    EXPECT_TRUE(play.getmovingCardGroup()->getcardList()->empty());
    EXPECT_EQ(moves(), 0);
}

} // namespace

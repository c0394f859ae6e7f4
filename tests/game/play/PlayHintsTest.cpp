/*
 * Checks which moves createHintArray() finds and how hintPress() shows them. A case arranges a
 * table whose moves are known, looks at the list of hints, then presses and reads the display.
 * Cards carry it in their selected and dark flags: the card to move is selected and its current
 * target is left light. An empty place has no card to light, so it gets an outline, a tagged child
 * of the play layer. Successive presses walk through the targets and hints of one list and start
 * over at its end.
 */
#include "tests/game/play/PlayTable.h"

#include <algorithm>

namespace {

using PlayHints = PlayTable;

// Collects the outlines by their tag range, both ends included, so one left over from an earlier
// hint shows up too. The tags come in child order, which need not be ascending.
std::vector<int> outlineTags(PWKPlayLayer& play) {
    std::vector<int> tags;
    for (const auto& child : play.children()) {
        if (child->tag() >= PWKPlayLayer::firstOutlineTag &&
            child->tag() <= PWKPlayLayer::foundationOutlineTag) {
            tags.push_back(child->tag());
        }
    }
    return tags;
}

// Counts over the whole deck, so cards that a layout does not name are included.
int darkCards(PWKPlayLayer& play) {
    int dark = 0;
    for (const auto& card : *play.getpokerCardList()) {
        dark += card->getisDark() ? 1 : 0;
    }
    return dark;
}

TEST_F(PlayHints, FindsFootCardsRunsAndCellsInTheirOrder) {
    PWKPlayLayer& play = dealt();
    // Column 2's 6H fits on 7C (column 3) and 7S (column 5); 2H goes up; column 4's run 9D 8S
    // fits on TC (column 6), as the empty cell lets two cards move.
    arrange({"KS", "TD 6H", "7C", "KH 9D 8S", "7S", "TC", "QC", "2H", "", "4S", "8D", "9S", "AH"});
    auto hints = play.createHintArray();
    // More hints may follow these three; the check guards the indexing below.
    ASSERT_GE(hints.size(), 3u);
    EXPECT_EQ(hints[0]->gethintCardList()->first(), find("6H"));
    // One hint holds both targets of the six, listed in column order.
    ASSERT_EQ(hints[0]->gethintRegionList().size(), 2u);
    EXPECT_EQ(hints[0]->gethintRegionList()[0], play.regionById(RegionBuild3));
    EXPECT_EQ(hints[0]->gethintRegionList()[1], play.regionById(RegionBuild5));
    EXPECT_EQ(hints[1]->gethintCardList()->first(), find("2H"));
    EXPECT_EQ(hints[1]->gethintRegionList()[0], play.regionById(RegionStack1));
    EXPECT_EQ(hints[2]->gethintCardList()->count(), 2u) << "the run comes after the foot cards";
    EXPECT_EQ(hints[2]->gethintRegionList()[0], play.regionById(RegionBuild6));
}

TEST_F(PlayHints, EachPressLightsTheNextTargetThenTheNextHintAndCyclesBack) {
    PWKPlayLayer& play = dealt();
    arrange({"KS", "TD 6H", "7C", "KH", "7S", "3C", "3D", "JS", "5D", "4S", "8D", "9S"});
    // A single hint with two targets, 7C and 7S, so the third press has to come round to the first
    // target.
    ASSERT_EQ(play.createHintArray().size(), 1u);
    play.hintPress(nullptr);
    EXPECT_TRUE(find("6H")->getisSelected());
    EXPECT_FALSE(find("6H")->getisDark());
    EXPECT_FALSE(find("7C")->getisDark());
    EXPECT_TRUE(find("7S")->getisDark());
    play.hintPress(nullptr);
    EXPECT_FALSE(find("7S")->getisDark());
    EXPECT_TRUE(find("7C")->getisDark());
    play.hintPress(nullptr);
    EXPECT_FALSE(find("7C")->getisDark()) << "back to the first target";
    // Showing hints must not mark the table as changed, since a change calls for a new list and
    // the cycle would lose its place.
    EXPECT_FALSE(play.getoperationController()->gethasChanged());
}

TEST_F(PlayHints, AnAceForAnEmptyFoundationIsOutlinedThere) {
    PWKPlayLayer& play = dealt();
    arrange({"KS", "TD AH", "7D", "KH", "7H", "3C", "3D", "JS", "5D", "4S", "8D", "9S"});
    auto hints = play.createHintArray();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]->getnullType(), NULL_STACK);
    play.hintPress(nullptr);
    EXPECT_EQ(outlineTags(play), std::vector<int>{PWKPlayLayer::foundationOutlineTag});
    frames(1);
    // A point on the bare table, so the touch picks up no card and only ends the display.
    tap({5, 5});
    EXPECT_TRUE(outlineTags(play).empty()) << "a touch ends the display";
    EXPECT_EQ(darkCards(play), 0);
}

TEST_F(PlayHints, TheNextHintTakesThePreviousOutlineAway) {
    PWKPlayLayer& play = dealt();
    arrange({"KS", "TD AH", "9C 6H", "7C", "KH", "3C", "3D", "JS", "5D", "4S", "8D", "9S"});
    // The ace in column 2 comes before the six in column 3, so the first press draws an outline
    // and the second lights a card. The outline must not outlive its hint.
    ASSERT_EQ(play.createHintArray().size(), 2u);
    play.hintPress(nullptr);
    EXPECT_EQ(outlineTags(play), std::vector<int>{PWKPlayLayer::foundationOutlineTag});
    play.hintPress(nullptr);
    EXPECT_TRUE(outlineTags(play).empty());
    EXPECT_TRUE(find("6H")->getisSelected());
}

TEST_F(PlayHints, EmptyPlacesAreOutlinedAllAtOnceAndTheCycleStaysInItsList) {
    PWKPlayLayer& play = dealt();
    arrange({"KS", "TD", "7D", "", "7H", "3C", "3D", "JD", "5D", "", "8D", "4S"});
    auto hints = play.createHintArray();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]->getnullType(), NULL_SPACE);
    for (int press = 0; press < 3; ++press) {
        play.hintPress(nullptr);
        // Tags count the eight columns first and then the cells: + 3 is the empty fourth column, +
        // 9 the empty second cell (8 + 1).
        std::vector<int> expected{PWKPlayLayer::firstOutlineTag + 3,
                                  PWKPlayLayer::firstOutlineTag + 9};
        auto tags = outlineTags(play);
        // Sorted because the outlines are found in child order.
        std::sort(tags.begin(), tags.end());
        EXPECT_EQ(tags, expected) << press;
        // Removed by hand, so every press has to draw both outlines afresh. With one hint in the
        // list, the second and third presses also show that the index wraps.
        play.removeHighlightedCardBg();
    }
}

TEST_F(PlayHints, ACellCardForSeveralColumnsLightsThemAllAndMovesOn) {
    PWKPlayLayer& play = dealt();
    arrange({"KS", "TD", "7C", "KH", "7S", "3C", "3D", "JD", "6D", "4S", "8D", "5H"});
    auto hints = play.createHintArray();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]->getnullType(), NULL_TRANS);
    // The six in a cell has the same two kinds of target as a foot card, but both sevens stay
    // light on each press instead of taking turns.
    for (int press = 0; press < 4; ++press) {
        play.hintPress(nullptr);
        EXPECT_FALSE(find("7C")->getisDark()) << press;
        EXPECT_FALSE(find("7S")->getisDark()) << press;
        EXPECT_TRUE(find("6D")->getisSelected()) << press;
    }
}

TEST_F(PlayHints, AStuckTableDarkensEveryCard) {
    PWKPlayLayer& play = dealt();
    arrange({"KS", "TD", "7D", "KH", "7H", "3C", "3D", "JD", "5D", "4S", "8D", "9H"});
    ASSERT_TRUE(play.createHintArray().empty());
    play.hintPress(nullptr);
    // The layout places only twelve cards, yet all 52 of the deck are darkened.
    EXPECT_EQ(darkCards(play), 52);
    EXPECT_TRUE(outlineTags(play).empty());
}

TEST_F(PlayHints, TheListIsRecomputedOnlyAfterTheTableChanged) {
    PWKPlayLayer& play = dealt();
    arrange({"KS", "TD 6H", "7C", "KH", "7S", "3C", "3D", "JS", "5D", "", "8D", "9S"});
    play.hintPress(nullptr);
    // The case watches the change flag, not the list: a hint press leaves it false and a completed
    // drag sets it.
    EXPECT_FALSE(play.getoperationController()->gethasChanged());
    drag(at("6H"), at("7C"));
    EXPECT_TRUE(play.getoperationController()->gethasChanged());
}

class PlayOutlines : public PlayTable, public ::testing::WithParamInterface<engine::Size> {
protected:
    // The screen size has to reach PlayTable's constructor, as the table is laid out for it.
    PlayOutlines() : PlayTable(GetParam()) {}
};

// An outline marks the card place it lies on: it has the size of a column card, whatever the
// shape of the screen.
TEST_P(PlayOutlines, FitTheCardTheyMark) {
    PWKPlayLayer& play = dealt();
    arrange({"KS", "TD", "7D", "", "7H", "3C", "3D", "JD", "5D", "4S", "8D", "9H"});
    play.hintPress(nullptr);
    // The fourth column is the empty one, hence + 3.
    engine::Node* outline = play.getChildByTag(PWKPlayLayer::firstOutlineTag + 3);
    ASSERT_NE(outline, nullptr);
    engine::Rect box = outline->boundingBox();
    engine::Rect card = find("KS")->getcardSprite()->boundingBox();
    // Width and height are compared apart, each within 15 percent, so an outline stretched along
    // one axis fails even if its area is right.
    EXPECT_NEAR(box.size.width / card.size.width, 1.0, 0.15);
    EXPECT_NEAR(box.size.height / card.size.height, 1.0, 0.15);
}

// The shapes run from 4:3 (480 by 360) through 3:2 and 5:3 to 20:9 (1280 by 576).
INSTANTIATE_TEST_SUITE_P(AspectRatios, PlayOutlines,
                         ::testing::Values(engine::Size{480, 360}, engine::Size{480, 320},
                                           engine::Size{800, 480}, engine::Size{1280, 576}));

} // namespace

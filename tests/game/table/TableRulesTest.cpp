/*
 * Checks the rules of the card table as plain questions about cards and regions, with no screen
 * involved. The tests rise from a single pair of cards, through the room a move has and the run it
 * can carry, to whether the whole table still has a move. Several start from the fixture's full
 * table, where the move capacity is one and nothing can go anywhere, and then change a region or
 * free some cells, so the expected answer follows from that change. The others start from an empty
 * table and fill in what they need.
 */
#include "TableFixture.h"

#include "game/table/Suits.h"

#include <gtest/gtest.h>

namespace {

using tablefixture::card;
using tablefixture::fullTable;
using tablefixture::region;

// One pair put to both rules: base is the card already lying there, card is the one laid on it,
// and the two flags are the expected answers for a column and for a foundation.
struct PairCase {
    const char* base;
    const char* card;
    bool inColumn;
    bool inFoundation;
};

TEST(TableRules, WhatMayLieOnWhat) {
    const PairCase cases[] = {
        {"7S", "6H", true, false},                              // red six on a black seven
        {"7C", "6D", true, false},  {"7H", "6D", false, false}, // red on red
        {"7S", "6C", false, false},                             // black on black
        {"7S", "5H", false, false},                             // two values lower
        {"6S", "7H", false, false},                             // higher
        {"5H", "6H", false, true},  // the next of the suit on a foundation
        {"5D", "6H", false, false}, // the next value of another red suit
        {"5H", "7H", false, false}, {"KH", "QS", true, false},
    };
    // Each pair goes through both rules, so a fit in one place also checks the refusal in the
    // other: 6H goes on 7S in a column but not on a foundation, and on 5H the other way round.
    for (const PairCase& c : cases) {
        EXPECT_EQ(table::attachCard(card(c.base), card(c.card)), c.inColumn)
            << c.card << " onto " << c.base << " in a column";
        EXPECT_EQ(table::linkCard(card(c.base), card(c.card)), c.inFoundation)
            << c.card << " onto " << c.base << " on a foundation";
    }
}

TEST(TableRules, SuitsOutsideTheDeckCountAsTheSameColourAsAnything) {
    EXPECT_TRUE(isSameColour(SuitHeart, SuitDiamond));
    EXPECT_FALSE(isSameColour(SuitHeart, SuitSpade));
    EXPECT_FALSE(isSameColour(SuitClub, SuitDiamond));
    EXPECT_TRUE(isSameColour(4, SuitSpade));
    EXPECT_TRUE(isSameColour(SuitHeart, -1));
    // A seven would take the six by value. The suit 7 is outside the deck and counts as the same
    // colour as hearts, so the alternation of colours fails and the card is refused.
    EXPECT_FALSE(table::attachCard({7, 7, true, 0}, card("6H")));
}

TEST(TableRules, OneMoveCarriesOneCardPlusOneForEachEmptyColumnAndCell) {
    table::Table t = fullTable();
    EXPECT_EQ(t.moveCardNum(), 1);
    t.cells[0].clear();
    t.cells[3].clear();
    t.columns[5].clear();
    // One card, plus two emptied cells, plus one emptied column makes 4.
    EXPECT_EQ(t.moveCardNum(), 4);
    // With eight columns and four cells all empty the sum is 1 + 8 + 4 = 13.
    EXPECT_EQ(table::Table().moveCardNum(), 13);
}

struct RunCase {
    const char* what;
    table::Region column;
    // Cells to free on the full table, counted from the first. While the column under test holds a
    // card, the capacity is this number plus one.
    int emptyCells;
    // A lone card counts 0, yet the foot of a longer column counts 1 even when the card above it
    // does not fit.
    std::size_t run;
};

TEST(TableRules, TheRunAtAColumnsFootIsNoLongerThanOneMoveCarries) {
    const RunCase cases[] = {
        {"no card", {}, 4, 0},
        {"a lone card is no run", region({"5H"}), 4, 0},
        {"a foot pair out of sequence", region({"5H", "4D"}), 4, 1},
        {"a sequence under a card that breaks it", region({"2C", "9S", "8H", "7C"}), 4, 3},
        {"cut to the capacity", region({"9S", "8H", "7C", "6D"}), 1, 2},
        {"the whole column", region({"9S", "8H", "7C", "6D"}), 3, 4},
    };
    for (const RunCase& c : cases) {
        table::Table t = fullTable();
        // The column goes in before the capacity is asked, because an empty one adds to it. In the
        // case cut to the capacity, one free cell allows 1 + 1 = 2 of the four cards in sequence;
        // with three free cells all four count.
        t.columns[2] = c.column;
        for (int i = 0; i < c.emptyCells; ++i) {
            t.cells[static_cast<std::size_t>(i)].clear();
        }
        EXPECT_EQ(table::suitRunLength(t.columns[2], t.moveCardNum()), c.run) << c.what;
    }
}

// The two questions share the work: cardCanPutToStack answers for an empty foundation and
// cardCanAddToStack for one that already holds cards, so each says no where the other is meant.
TEST(TableRules, AnyAceStartsAnyEmptyFoundationAndOnlyItsSuitFollows) {
    table::Table t;
    EXPECT_TRUE(table::cardCanPutToStack(card("AS"), t.foundations[2]));
    EXPECT_FALSE(table::cardCanPutToStack(card("2S"), t.foundations[2]));
    EXPECT_FALSE(table::cardCanAddToStack(card("AS"), t.foundations[2]));
    t.foundations[2] = region({"AS"});
    EXPECT_FALSE(table::cardCanPutToStack(card("AH"), t.foundations[2]));
    EXPECT_TRUE(table::cardCanAddToStack(card("2S"), t.foundations[2]));
    EXPECT_FALSE(table::cardCanAddToStack(card("2C"), t.foundations[2]));
}

// The first argument is the card that the moved one lies on now, or null when there is none to
// compare with the target.
TEST(TableRules, TheHintsColumnTestSkipsEmptyColumnsAndMovesThatGainNothing) {
    table::Table t;
    t.columns[0] = region({"8S"});
    const table::TableCard sevenHearts = card("7H");
    const table::TableCard eightClubs = card("8C"); // both black eights
    const table::TableCard eightHearts = card("8H");
    EXPECT_TRUE(table::cardCanAddToBuild(nullptr, sevenHearts, t.columns[0]));
    EXPECT_FALSE(table::cardCanAddToBuild(nullptr, sevenHearts, t.columns[3])) << "an empty column";
    EXPECT_FALSE(table::cardCanAddToBuild(nullptr, card("7S"), t.columns[0])) << "black on black";
    EXPECT_FALSE(table::cardCanAddToBuild(&eightClubs, sevenHearts, t.columns[0]))
        << "from one black eight to another";
    // 7H does not follow 8H, both being red, so going to 8S gains a sequence and the move is worth
    // a hint.
    EXPECT_TRUE(table::cardCanAddToBuild(&eightHearts, sevenHearts, t.columns[0]));
}

struct LegalMoveCase {
    const char* what;
    // Index into the regions array of the test: 0 to 7 are the columns, 8 to 11 the cells.
    int region;
    table::Region cards;
    bool legal;
};

// Each case changes one region of the full table; regions as the layout numbers them.
TEST(TableRules, ALegalMoveIsAnyCardThatCanGoElsewhere) {
    const LegalMoveCase cases[] = {
        {"nothing free and nothing fits", 0, region({"2H"}), false},
        {"a free cell", 9, {}, true},
        {"a free column", 3, {}, true},
        {"an ace in a cell", 8, region({"AH"}), true},
        {"a cell's card onto a column", 8, region({"3S"}), true},
        {"a column's foot onto a column", 7, region({"3H"}), true},
        {"a card under the foot does not move", 7, region({"3H", "KD"}), false},
    };
    for (const LegalMoveCase& c : cases) {
        table::Table t = fullTable();
        // The pointers lead into this round's own table, so writing through one changes that table
        // and leaves the next case a fresh full one.
        table::Region* regions[] = {&t.columns[0], &t.columns[1], &t.columns[2], &t.columns[3],
                                    &t.columns[4], &t.columns[5], &t.columns[6], &t.columns[7],
                                    &t.cells[0],   &t.cells[1],   &t.cells[2],   &t.cells[3]};
        *regions[c.region] = c.cards;
        EXPECT_EQ(t.hasLegalMove(), c.legal) << c.what;
    }
    // Free places alone are not enough: this table has nothing but room and still has no legal
    // move.
    EXPECT_FALSE(table::Table().hasLegalMove()) << "no card to move";
}

} // namespace

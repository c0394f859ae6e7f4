/*
 * Pins down the text form of a card, suit_value_face_index, and the comparisons built on it. A
 * saved game is read back through this form: componentByChar cuts the text, equels finds the card
 * by its identity, and set takes over the face. Damaged text and numbers beyond the range of int
 * must be turned down and not wrap round to a valid card. The last test covers the value and
 * colour tests between two cards.
 */
#include "tests/game/cards/CardTable.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

// A separator ends a piece, so one at the very end adds no empty piece after it. Empty pieces
// elsewhere are kept: "0__1" gives three pieces and "a__" gives "a" and an empty one.
TEST(ComponentByChar, SplitsAtEverySeparatorButTheLast) {
    const std::pair<const char*, Pieces> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"0_1_0_0", {"0", "1", "0", "0"}},
        {"0_1_0_0_", {"0", "1", "0", "0"}},
        {"0__1", {"0", "", "1"}},
        {"_a", {"", "a"}},
        {"_", {""}},
        {"a__", {"a", ""}},
    };
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(PokerCard::componentByChar(text, '_'), pieces) << '"' << text << '"';
    }
}

class CardText : public CardTable {};

TEST_F(CardText, WritesSuitValueFaceAndIndex) {
    EXPECT_EQ(card(Heart, 1, 0, false)->toString(), "0_1_0_0");
    EXPECT_EQ(card(Club, 12, 7, true)->toString(), "2_12_1_7");
    EXPECT_EQ(card(Diamond, 13, 51, true)->toString(), "3_13_1_51");
}

TEST_F(CardText, EquelsMatchesIdentityButNotTheFace) {
    auto ace = card(Heart, 1, 0, false);
    // The text must have exactly four fields, and the third is never compared. Fields are read as
    // numbers, so leading blanks, leading zeros and trailing letters pass. 4294967296 would become
    // 0, the suit of this card, if it were cut to 32 bits, and 4294967297 would become its value
    // 1.
    const std::pair<const char*, bool> cases[] = {
        {"0_1_0_0", true},
        {"0_1_1_0", true},
        {"0_1_0_0_", true},
        {" 0_01_x_0abc", true},
        {"0_1_0", false},
        {"0__1_0_0", false},
        {"0_1_0_0_0", false},
        {"1_1_0_0", false},
        {"0_2_0_0", false},
        {"0_1_0_1", false},
        {"", false},
        {"4294967296_1_0_0", false},
        {"0_1_0_99999999999999999999", false},
        {"0_4294967297_0_0", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ace->equels(text), expected) << '"' << text << '"';
    }
}

TEST_F(CardText, SetRestoresOnlyTheFace) {
    auto ace = card(Heart, 1, 0, false);
    EXPECT_TRUE(ace->set("0_1_1_0"));
    EXPECT_TRUE(ace->getisShow());
    // A changed face starts a flip. Clearing the flag puts the card at rest, so each step starts
    // from the same state.
    ace->setisFlipping(false);
    // Suit, value and index of the text belong to another card, yet the call succeeds: matching
    // the identity is left to the caller, which can use equels.
    EXPECT_TRUE(ace->set("3_9_0_40"));
    EXPECT_FALSE(ace->getisShow());
    EXPECT_EQ(ace->toString(), "0_1_0_0") << "identity untouched";
    ace->setisFlipping(false);

    const char* refused[] = {"0_1_1", "0_1_1_0_0", ""};
    for (const char* text : refused) {
        EXPECT_FALSE(ace->set(text)) << '"' << text << '"';
        EXPECT_FALSE(ace->getisShow());
    }
    // Cut to 32 bits this number would be 1 and show the card. It has to count as "not 1", and the
    // text is still accepted because it has four fields.
    EXPECT_TRUE(ace->set("0_1_4294967297_0"));
    EXPECT_FALSE(ace->getisShow()) << "a face field out of range is not 1";
}

// Two restores in a row (a continued game, then an undo) within one flip's time.
TEST_F(CardText, SetDecidesTheFaceDuringAFlip) {
    auto ace = card(Heart, 1, 0, true);
    // Starts the flip to the back. The second set arrives before any frame has run and must win at
    // once, picture included, though setisShow would drop a call made during a flip.
    EXPECT_TRUE(ace->set("0_1_0_0"));
    ASSERT_TRUE(ace->getisFlipping());
    EXPECT_TRUE(ace->set("0_1_1_0"));
    EXPECT_TRUE(ace->getisShow());
    EXPECT_EQ(ace->toString(), "0_1_1_0");
    EXPECT_EQ(ace->getcardSprite()->texture(), ace->getfrontTexture());
}

// Expected answers for card A asked about card B. nextValue is false exactly when B is one higher
// (6 then 7) and true otherwise. sameColour is false when one card is red and the other black, and
// a suit outside 0 to 3 counts as the same colour. A proper step in a sequence thus gives false
// twice.
struct PairCase {
    int suitA, valueA, suitB, valueB;
    bool nextValue, sameColour;
};

TEST_F(CardText, SequenceTestsCompareValueAndColour) {
    const PairCase cases[] = {
        {Spade, 6, Heart, 7, false, false},  {Spade, 6, Spade, 6, true, true},
        {Spade, 6, Club, 8, true, true},     {Spade, 6, Diamond, 5, true, false},
        {Heart, 1, Diamond, 2, false, true}, {Heart, 12, Spade, 13, false, false},
        {Club, 13, Heart, 1, true, false},   {Heart, 3, 7, 4, false, true},
        {-1, 3, Spade, 4, false, true},
    };
    for (const auto& c : cases) {
        auto a = card(c.suitA, c.valueA);
        auto b = card(c.suitB, c.valueB);
        EXPECT_EQ(a->isNextValue(b.get()), c.nextValue) << a->toString() << " " << b->toString();
        EXPECT_EQ(a->isSameCardSuit(b.get()), c.sameColour)
            << a->toString() << " " << b->toString();
    }
    // Adding one to the largest int would wrap to the smallest, making these two look like
    // neighbours and the answer false.
    auto top = card(Heart, 2147483647);
    auto low = card(Heart, -2147483647 - 1);
    EXPECT_TRUE(top->isNextValue(low.get())) << "no wrap-around at the end of int";
}

} // namespace

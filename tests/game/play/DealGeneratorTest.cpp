/*
 * Checks that a deal number fixes the order of the 52 cards. The number seeds a random sequence,
 * each draw picks one of the cards still left, and the resulting order is dealt across the columns
 * in turn. Cards are numbers from 0 to 51 that hold both rank and suit. The tests compare known
 * values, rebuild one deal by hand from the raw random numbers, and check the text form against
 * the numeric one.
 */
#include "game/play/DealGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace {

// Card / 4 gives the rank and card % 4 the suit. For 41 that is rank 10, the jack, and suit 1, so
// "JS", the first card of deal 1.
std::string name(int card) {
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "HSCD";
    return {ranks[card / 4], suits[card % 4]};
}

// Cards of one column from its top down.
std::vector<std::string> column(int playNumber, int index) {
    const auto order = DealGenerator().dealOrder(playNumber);
    std::vector<std::string> cards;
    // Stepping by the number of columns follows one column through the row-by-row deal. Column 0
    // takes positions 0, 8 and so on up to 48, seven cards; column 4 ends at 44 with six.
    for (int i = index; i < DealGenerator::deckSize; i += DealGenerator::columnCount) {
        cards.push_back(name(order[i]));
    }
    return cards;
}

TEST(DealGeneratorTest, GeneratorSequenceAfterSeedOne) {
    DealGenerator generator;
    generator.srand_custom(1);
    EXPECT_EQ(generator.rand_custom(), 41);
    EXPECT_EQ(generator.rand_custom(), 18467);
    EXPECT_EQ(generator.rand_custom(), 6334);
}

TEST(DealGeneratorTest, KnownColumnsOfDealOne) {
    EXPECT_EQ(column(1, 0), (std::vector<std::string>{"JS", "KS", "2D", "4H", "3D", "6S", "6D"}));
    EXPECT_EQ(column(1, 4), (std::vector<std::string>{"5S", "AS", "JD", "4C", "8C", "6H"}));
}

TEST(DealGeneratorTest, ColumnsHoldSevenOrSixCards) {
    for (int c = 0; c < DealGenerator::columnCount; ++c) {
        EXPECT_EQ(column(1, c).size(), c < 4 ? 7u : 6u) << "column " << c;
    }
}

// Any int is a deal, negative ones through their unsigned pattern.
class EveryNumber : public testing::TestWithParam<int> {};

TEST_P(EveryNumber, DealsEachCardOnceAndAlwaysTheSame) {
    const auto order = DealGenerator().dealOrder(GetParam());
    // 52 different values with lowest 0 and highest 51 can only be each card exactly once.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 52u);
    EXPECT_EQ(*std::min_element(order.begin(), order.end()), 0);
    EXPECT_EQ(*std::max_element(order.begin(), order.end()), 51);
    DealGenerator other;
    // Leaves this generator in the middle of another sequence, so equal orders show that dealOrder
    // seeds itself anew.
    other.srand_custom(12345);
    other.rand_custom();
    EXPECT_EQ(other.dealOrder(GetParam()), order) << "earlier state must not matter";
}

INSTANTIATE_TEST_SUITE_P(DealGeneratorTest, EveryNumber,
                         testing::Values(1, 2, 0, -1, 1000000, INT_MAX, INT_MIN));

TEST(DealGeneratorTest, NegativeNumberSeedsWithItsUnsignedPattern) {
    DealGenerator byNumber;
    const auto order = byNumber.dealOrder(-1);
    DealGenerator bySeed;
    // The value is 2^32 - 1, which is what -1 becomes as a 32-bit unsigned number.
    bySeed.srand_custom(4294967295u);
    std::vector<int> deck(52);
    for (int j = 0; j < 52; ++j) {
        deck[j] = j;
    }
    for (int i = 0; i < 52; ++i) {
        // Draws from the 52 - i cards left, then fills the hole with the last of them. If the
        // first r is 41, card 41 is dealt, card 51 moves into slot 41, and the next draw covers
        // slots 0 to 50.
        const int r = bySeed.rand_custom() % (52 - i);
        EXPECT_EQ(order[i], deck[r]) << "position " << i;
        deck[r] = deck[51 - i];
    }
}

TEST(DealGeneratorTest, NeighbouringNumbersGiveDifferentDeals) {
    DealGenerator generator;
    EXPECT_NE(generator.dealOrder(1), generator.dealOrder(2));
    EXPECT_NE(generator.dealOrder(0), generator.dealOrder(-1));
}

TEST(DealGeneratorTest, TextListsDescribeTheDealOrder) {
    DealGenerator generator;
    const auto lists = generator.washPokerWithPlayNumber(7);
    const auto order = generator.dealOrder(7);
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(lists[0].size(), 52u);
    ASSERT_EQ(lists[1].size(), 52u);
    for (int i = 0; i < 52; ++i) {
        // The first list holds suits from 0 to 3, the second values from 1 to 13. Card 41 would
        // read "1" and "11".
        EXPECT_EQ(lists[0][i], std::to_string(order[i] % 4));
        EXPECT_EQ(lists[1][i], std::to_string(order[i] / 4 + 1));
    }
}

} // namespace

/*
 * Checks the list of easy deals in two passes. The first looks at the text itself: its characters,
 * the count, the range and the absence of repeats. The second solves each listed deal under the
 * easy limits and replays the moves on ReplayChecker's own table, so a deal counts as won only if
 * both agree.
 */
#include "ReplayChecker.h"

#include "tools/solver/EasyDeals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readList() {
    // Binary mode keeps the bytes as they are on disk, which the exact comparison of the text
    // relies on. A file that cannot be opened reads as empty text.
    std::ifstream in(std::string(TABLEAU_RESOURCE_DIR) + "/PlayEasyNumList", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Split at commas and converted with atoi, as the game reads the list.
std::vector<int> asTheGameReadsIt(const std::string& text) {
    std::vector<int> deals;
    std::stringstream tokens(text);
    for (std::string token; std::getline(tokens, token, ',');) {
        deals.push_back(std::atoi(token.c_str()));
    }
    return deals;
}

TEST(EasyListTest, HoldsDistinctDrawableDealNumbersAndNothingElse) {
    const std::string text = readList();
    ASSERT_FALSE(text.empty()) << "the build writes " TABLEAU_RESOURCE_DIR "/PlayEasyNumList";
    EXPECT_EQ(text.find_first_not_of("0123456789,"), std::string::npos);
    const std::vector<int> deals = asTheGameReadsIt(text);
    ASSERT_EQ(deals.size(), 122u);
    EXPECT_EQ(std::set<int>(deals.begin(), deals.end()).size(), deals.size());
    for (const int deal : deals) {
        EXPECT_GE(deal, 1);
        EXPECT_LE(deal, 999999);
    }
    // Writing the numbers back must give the same text. Parsing alone would accept "07" as 7, and
    // getline yields no token after a trailing comma.
    EXPECT_EQ(solver::easyListText(deals), text);
}

TEST(EasyListTest, EveryDealIsWonWithTwoCellsAtMost) {
    for (const int deal : asTheGameReadsIt(readList())) {
        const solver::Solution solution =
            solver::solve(solver::Board::fromDeal(deal), solver::easyLimits());
        ASSERT_EQ(solution.status, solver::Solution::Solved) << "deal " << deal;
        ReplayChecker replay(deal);
        for (const solver::Move& move : solution.moves) {
            ASSERT_TRUE(replay.play(solver::notation(move)))
                << "deal " << deal << ": " << replay.error();
        }
        EXPECT_TRUE(replay.won()) << "deal " << deal;
        EXPECT_LE(replay.mostCellsUsed(), 2) << "deal " << deal;
    }
}

} // namespace

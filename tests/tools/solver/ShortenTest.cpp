#include "ReplayChecker.h"
#include "SolverFixtures.h"

#include "tools/solver/Shorten.h"
#include "tools/solver/Solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using solver::Board;
using solver::Move;

struct ShortenCase {
    std::vector<std::string> moves;
    std::vector<std::string> shortened;
};

class ShortenSmallTable : public testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenSmallTable, MakesACardsTwoMovesOneWhereNothingNeedsItsMiddlePlace) {
    const std::vector<Move> moves = movesOf(GetParam().moves);
    EXPECT_EQ(written(solver::shorten(smallTable(), moves, 4)), GetParam().shortened);
}

INSTANTIATE_TEST_SUITE_P(
    ShortenTest, ShortenSmallTable,
    testing::Values(
        // The queen of hearts comes back onto its king.
        ShortenCase{{"3a", "a3"}, {}},
        // It waits in its column until the six is free.
        ShortenCase{{"1a", "2b", "a2"}, {"2b", "12"}},
        // The ace under it goes up between: the five goes onto the six at once.
        ShortenCase{{"2b", "1a", "1h", "a2"}, {"2b", "12", "1h"}},
        // The ace needs the five gone and the six is not free yet, so the five cannot wait; but
        // with the queen put away first it goes straight onto the six.
        ShortenCase{{"1a", "1h", "2b", "a2"}, {"2a", "12", "1h"}},
        // The queen's three moves become one.
        ShortenCase{{"2a", "a4", "4b"}, {"2b"}}));

// A solution with a detour into a cell and back wherever the game allows one is won as before,
// in no more moves than without the detours.
TEST(ShortenTest, DetoursLeaveDealsWonInNoMoreMoves) {
    for (const int deal : {1, 2, 3, 4, 5, 6}) {
        const Board start = Board::fromDeal(deal);
        const std::vector<Move> solution = solver::solve(start).moves;
        const std::vector<Move> detoured = withDetours(start, solution);
        ASSERT_GT(detoured.size(), solution.size()) << deal;
        const std::vector<Move> shortened = solver::shorten(start, detoured, 4);
        ReplayChecker replay(deal);
        ASSERT_TRUE(replay.playAll(written(shortened))) << deal << ": " << replay.error();
        EXPECT_TRUE(replay.won()) << deal;
        EXPECT_LE(shortened.size(), solution.size()) << deal;
    }
}

} // namespace

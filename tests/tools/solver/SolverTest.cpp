#include "ReplayChecker.h"

#include "tools/solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using solver::Board;
using solver::Solution;

std::vector<std::string> written(const Solution& solution) {
    std::vector<std::string> moves;
    for (const solver::Move& move : solution.moves) {
        moves.push_back(solver::notation(move));
    }
    return moves;
}

struct DealCase {
    int deal;
    int maxCells;
};

class SolvedDeal : public testing::TestWithParam<DealCase> {};

TEST_P(SolvedDeal, SolutionWinsWhenReplayedByTheRules) {
    solver::Limits limits;
    limits.maxSeconds = 1e9;
    limits.maxCells = GetParam().maxCells;
    const Solution solution = solver::solve(Board::fromDeal(GetParam().deal), limits);
    ASSERT_EQ(solution.status, Solution::Solved);
    ReplayChecker replay(GetParam().deal);
    ASSERT_TRUE(replay.playAll(written(solution))) << replay.error();
    EXPECT_TRUE(replay.won());
    EXPECT_LE(replay.mostCellsUsed(), GetParam().maxCells);
}

// The last case asks for more cells than the table has: it plays with the four there are.
INSTANTIATE_TEST_SUITE_P(SolverTest, SolvedDeal,
                         testing::Values(DealCase{1, 4}, DealCase{2, 4}, DealCase{3, 4},
                                         DealCase{0, 4}, DealCase{-1, 4}, DealCase{INT_MIN, 4},
                                         DealCase{INT_MAX, 4}, DealCase{5000, 2}, DealCase{9999, 2},
                                         DealCase{4, 3}, DealCase{6, 7}));

// Both deals are lost with single-card moves only, and won with the run the game lets a player
// drag into an empty column, which counts towards the run's size.
TEST(SolverTest, TheGamesOwnRunsWinDealsThatSingleCardsCannot) {
    for (const int deal : {186216, 495505}) {
        solver::Limits singleCards;
        singleCards.gameRuns = false;
        EXPECT_EQ(solver::solve(Board::fromDeal(deal), singleCards).status, Solution::Unsolvable)
            << deal;
        const Solution solution = solver::solve(Board::fromDeal(deal));
        ASSERT_EQ(solution.status, Solution::Solved) << deal;
        ReplayChecker replay(deal);
        ASSERT_TRUE(replay.playAll(written(solution))) << deal << ": " << replay.error();
        EXPECT_TRUE(replay.won()) << deal;
        const auto run = [](const solver::Move& move) { return move.count > 1; };
        EXPECT_TRUE(std::any_of(solution.moves.begin(), solution.moves.end(), run)) << deal;
    }
}

// Every reachable position of deal 285 needs a third cell at some point.
TEST(SolverTest, ProvesDealUnsolvableWithTwoCells) {
    solver::Limits limits;
    limits.maxCells = 2;
    EXPECT_EQ(solver::solve(Board::fromDeal(285), limits).status, Solution::Unsolvable);
}

// Tens under kings, jacks under queens; each foot (a king or a jack) has nowhere to go
// without a cell, and with one the table comes apart.
Board jammed() {
    Board board;
    for (int suit = 0; suit < 4; ++suit) {
        board.setHome(suit, 9);
        board.pushOnColumn(suit, solver::makeCard(10, suit));
        board.pushOnColumn(suit, solver::makeCard(13, suit));
        board.pushOnColumn(4 + suit, solver::makeCard(12, suit));
        board.pushOnColumn(4 + suit, solver::makeCard(11, suit));
    }
    return board;
}

TEST(SolverTest, CellsDecideWhetherAJammedTableCanBeWon) {
    solver::Limits limits;
    limits.maxCells = 0;
    EXPECT_EQ(solver::solve(jammed(), limits).status, Solution::Unsolvable);
    limits.maxCells = 1;
    const Solution solution = solver::solve(jammed(), limits);
    ASSERT_EQ(solution.status, Solution::Solved);
    Board board = jammed();
    for (const solver::Move& move : solution.moves) {
        ASSERT_TRUE(board.allows(move)) << solver::notation(move);
        board.apply(move);
        EXPECT_LE(board.cellsInUse(), 1);
    }
    EXPECT_TRUE(board.won());
}

TEST(SolverTest, GivesUpWithUnknownWhenALimitRunsOut) {
    solver::Limits noTime;
    noTime.maxSeconds = 0;
    EXPECT_EQ(solver::solve(Board::fromDeal(1), noTime).status, Solution::Unknown);
    solver::Limits tinyTable;
    tinyTable.maxPositions = 20;
    const Solution solution = solver::solve(Board::fromDeal(4), tinyTable);
    EXPECT_EQ(solution.status, Solution::Unknown);
    EXPECT_LE(solution.positions, 20u);
}

TEST(SolverTest, WonTableNeedsOnlyItsSafeCollections) {
    Board board;
    for (int suit = 0; suit < 4; ++suit) {
        board.setHome(suit, 12);
        board.pushOnColumn(suit, solver::makeCard(13, suit));
    }
    const Solution solution = solver::solve(board);
    ASSERT_EQ(solution.status, Solution::Solved);
    EXPECT_EQ(written(solution), (std::vector<std::string>{"1h", "2h", "3h", "4h"}));
}

} // namespace

#include "ReplayChecker.h"
#include "SolverFixtures.h"

#include "tools/solver/Shortcuts.h"
#include "tools/solver/Solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using solver::Board;
using solver::Move;

struct ShortcutCase {
    std::vector<std::string> moves;
    int maxCells;
    std::vector<std::string> shortened;
};

class ShortcutsSmallTable : public testing::TestWithParam<ShortcutCase> {};

// The small table, with the jack of spades in cell a.
Board smallTableWithJack() {
    Board board = smallTable();
    board.putInCell(0, solver::makeCard(11, 1));
    return board;
}

TEST_P(ShortcutsSmallTable, CardsGoStraightToWhereTheyLieLater) {
    const ShortcutCase& shortcut = GetParam();
    std::vector<Move> moves = movesOf(shortcut.moves);
    const bool taken = solver::takeShortcuts(smallTableWithJack(), moves, shortcut.maxCells);
    EXPECT_EQ(written(moves), shortcut.shortened);
    EXPECT_EQ(taken, shortcut.shortened != shortcut.moves);
}

INSTANTIATE_TEST_SUITE_P(
    ShortcutsTest, ShortcutsSmallTable,
    testing::Values(
        // The five and the queen wait in cells: the queen goes onto the king first, then the
        // five onto the six.
        ShortcutCase{{"1b", "2c", "b2", "c4"}, 4, {"24", "12"}},
        // The king and its queen move to another column: the same table, in another order.
        ShortcutCase{{"3b", "35", "b5"}, 4, {}},
        // The jack stops on the queen of diamonds on its way; the five takes the first free
        // cell, or with one cell waits until the jack has left it.
        ShortcutCase{{"a2", "23", "1a"}, 4, {"1b", "a3"}},
        ShortcutCase{{"a2", "23", "1a"}, 1, {"a3", "1a"}},
        // Each card moves once: nothing to gain.
        ShortcutCase{{"24", "12", "a3"}, 4, {"24", "12", "a3"}}));

// A detour into a cell and back goes, however the moves around it are numbered.
TEST(ShortcutsTest, DetoursGoAndDealsStayWon) {
    for (const int deal : {1, 2, 3, 4, 5, 6}) {
        const Board start = Board::fromDeal(deal);
        const std::vector<Move> solution = solver::solve(start).moves;
        std::vector<Move> moves = withDetours(start, solution);
        ASSERT_GT(moves.size(), solution.size()) << deal;
        EXPECT_TRUE(solver::takeShortcuts(start, moves, 4)) << deal;
        ReplayChecker replay(deal);
        ASSERT_TRUE(replay.playAll(written(moves))) << deal << ": " << replay.error();
        EXPECT_TRUE(replay.won()) << deal;
        EXPECT_LE(moves.size(), solution.size()) << deal;
    }
}

// Every solution, shortened, is won by the rules within its cells; run over many deals, so that
// shortcuts that renumber the columns and cells of the moves after them are among them.
TEST(ShortcutsTest, ShortenedSolutionsOfManyDealsWinWhenReplayed) {
    for (const int maxCells : {4, 2}) {
        solver::Limits limits;
        limits.maxCells = maxCells;
        for (int deal = 1; deal <= 150; ++deal) {
            const solver::Solution solution = solver::solve(Board::fromDeal(deal), limits);
            if (solution.status != solver::Solution::Solved) {
                continue;
            }
            ReplayChecker replay(deal);
            ASSERT_TRUE(replay.playAll(written(solution.moves))) << deal << ": " << replay.error();
            EXPECT_TRUE(replay.won()) << deal;
            EXPECT_LE(replay.mostCellsUsed(), maxCells) << deal;
        }
    }
}

} // namespace

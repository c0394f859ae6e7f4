#include "ReplayChecker.h"

#include "tools/solver/Shorten.h"
#include "tools/solver/Solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using solver::Board;
using solver::makeCard;
using solver::Move;
using solver::Place;

Place placeOf(char c) {
    if (c == 'h') {
        return {Place::Foundation, 0};
    }
    return c >= 'a' ? Place{Place::Cell, c - 'a'} : Place{Place::Column, c - '1'};
}

std::vector<Move> movesOf(const std::vector<std::string>& written) {
    std::vector<Move> moves;
    for (const std::string& move : written) {
        moves.push_back({placeOf(move[0]), placeOf(move[1])});
    }
    return moves;
}

std::vector<std::string> written(const std::vector<Move>& moves) {
    std::vector<std::string> text;
    for (const Move& move : moves) {
        text.push_back(solver::notation(move));
    }
    return text;
}

// Column 1: the nine of clubs, the ace of diamonds, the five of hearts at the foot; column 2:
// the six of spades under the queen of diamonds; column 3: the queen of hearts on the king of
// clubs; column 4: the king of spades.
Board smallTable() {
    Board board;
    board.pushOnColumn(0, makeCard(9, 2));
    board.pushOnColumn(0, makeCard(1, 3));
    board.pushOnColumn(0, makeCard(5, 0));
    board.pushOnColumn(1, makeCard(6, 1));
    board.pushOnColumn(1, makeCard(12, 3));
    board.pushOnColumn(2, makeCard(13, 2));
    board.pushOnColumn(2, makeCard(12, 0));
    board.pushOnColumn(3, makeCard(13, 1));
    return board;
}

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
        // The ace needs the five gone and the six is not free yet: both moves stay.
        ShortenCase{{"1a", "1h", "2b", "a2"}, {"1a", "1h", "2b", "a2"}},
        // The queen's three moves become one.
        ShortenCase{{"2a", "a4", "4b"}, {"2b"}}));

// A solution with a detour into a cell and back wherever the game allows one is won as before,
// in no more moves than without the detours.
TEST(ShortenTest, DetoursLeaveDealsWonInNoMoreMoves) {
    for (const int deal : {1, 2, 3, 4, 5, 6}) {
        const Board start = Board::fromDeal(deal);
        const std::vector<Move> solution = solver::solve(start).moves;
        std::vector<Move> detoured;
        Board board = start;
        for (std::size_t i = 0; i < solution.size(); ++i) {
            const int cell = board.firstEmptyCell();
            const Place from = solution[i].from;
            const Move out{from, {Place::Cell, cell}};
            const Move back{{Place::Cell, cell}, from};
            // Only with a free cell and from a column: a cell of -1 is no place at all.
            if (cell >= 0 && from.kind == Place::Column) {
                Board away = board;
                away.apply(out);
                if (away.allows(back)) {
                    detoured.push_back(out);
                    detoured.push_back(back);
                }
            }
            detoured.push_back(solution[i]);
            board.apply(solution[i]);
        }
        ASSERT_GT(detoured.size(), solution.size()) << deal;
        const std::vector<Move> shortened = solver::shorten(start, detoured, 4);
        ReplayChecker replay(deal);
        ASSERT_TRUE(replay.playAll(written(shortened))) << deal << ": " << replay.error();
        EXPECT_TRUE(replay.won()) << deal;
        EXPECT_LE(shortened.size(), solution.size()) << deal;
    }
}

} // namespace

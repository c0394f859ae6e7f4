#include "tools/solver/Board.h"
#include "tools/solver/Solver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using solver::Board;
using solver::makeCard;
using solver::Place;

constexpr int spade = 1;
constexpr int heart = 0;
constexpr int club = 2;
constexpr int diamond = 3;

struct RunCase {
    int cellsTaken;
    int emptyColumns;
    int maxCells;
    int capacity;
};

// Column 1: a run of `capacity` cards from the queen of spades down; column 2: the king of
// diamonds it fits on; columns 3 on hold one club each unless empty; cells hold diamonds.
Board runTable(const RunCase& c) {
    Board board;
    for (int value = 12; value > 12 - c.capacity; --value) {
        board.pushOnColumn(0, makeCard(value, value % 2 == 0 ? spade : heart));
    }
    board.pushOnColumn(1, makeCard(13, diamond));
    for (int column = 2; column < Board::columnCount - c.emptyColumns; ++column) {
        board.pushOnColumn(column, makeCard(column - 1, club));
    }
    for (int cell = 0; cell < c.cellsTaken; ++cell) {
        board.putInCell(cell, makeCard(cell + 1, diamond));
    }
    return board;
}

class RunMove : public testing::TestWithParam<RunCase> {};

TEST_P(RunMove, RunOfFullCapacityGoesAsLegalSingleCardMoves) {
    const RunCase c = GetParam();
    Board board = runTable(c);
    ASSERT_EQ(board.runCapacity(c.maxCells, false), c.capacity);
    const solver::Step step{{{Place::Column, 0}, {Place::Column, 1}}, c.capacity};
    Board expected = board;
    expected.apply(step);

    Board played = board;
    std::vector<solver::Move> moves;
    played.play(step, c.maxCells, moves);
    for (const solver::Move& move : moves) {
        ASSERT_TRUE(board.allows(move)) << solver::notation(move);
        board.apply(move);
        ASSERT_LE(board.cellsInUse(), c.maxCells);
    }
    EXPECT_EQ(board.key(), expected.key());
    EXPECT_EQ(played.key(), expected.key());
    EXPECT_EQ(board.column(1).size, 1 + c.capacity);
}

INSTANTIATE_TEST_SUITE_P(BoardTest, RunMove,
                         testing::Values(RunCase{3, 0, 4, 2}, RunCase{0, 0, 4, 5},
                                         RunCase{4, 1, 4, 2}, RunCase{3, 1, 4, 4},
                                         RunCase{2, 1, 4, 6}, RunCase{3, 2, 4, 8},
                                         RunCase{4, 3, 4, 8}, RunCase{0, 0, 2, 3},
                                         RunCase{1, 1, 2, 4}, RunCase{2, 2, 2, 4}));

// With runsAtOnce, the halves that wait in an empty column go there as one move each, where the
// game carries them: the same position in no more moves, each allowed, never a run onto a card.
TEST_P(RunMove, RunsAtOnceTakeFewerMovesWhereAColumnIsFree) {
    const RunCase c = GetParam();
    Board board = runTable(c);
    const solver::Step step{{{Place::Column, 0}, {Place::Column, 1}}, c.capacity};
    std::vector<solver::Move> single;
    Board expected = board;
    expected.play(step, c.maxCells, single);
    std::vector<solver::Move> moves;
    Board played = board;
    played.play(step, c.maxCells, moves, true);
    for (const solver::Move& move : moves) {
        ASSERT_TRUE(board.allows(move)) << solver::notation(move);
        ASSERT_TRUE(move.count == 1 || board.column(move.to.index).empty())
            << solver::notation(move);
        board.apply(move);
        ASSERT_LE(board.cellsInUse(), c.maxCells);
    }
    EXPECT_EQ(board.key(), expected.key());
    EXPECT_EQ(played.key(), expected.key());
    EXPECT_LE(moves.size(), single.size());
}

struct GameRunCase {
    int cellsTaken;
    int emptyColumns; // the target among them when it is empty
    bool toEmpty;     // else onto the king the run's queen fits on
    int count;
    bool allowed;
};

class GameRun : public testing::TestWithParam<GameRunCase> {};

// The game carries 1 + empty cells + empty columns at once, the empty target counted: one card
// more than single cards could carry into the only empty column.
TEST_P(GameRun, CarriesAsManyCardsAsTheGameAllows) {
    const GameRunCase c = GetParam();
    RunCase table{c.cellsTaken, c.emptyColumns, 4, 5};
    Board board = runTable(table);
    if (c.toEmpty) {
        board = Board();
        for (int value = 12; value > 7; --value) {
            board.pushOnColumn(0, makeCard(value, value % 2 == 0 ? spade : heart));
        }
        for (int column = 1; column < Board::columnCount - c.emptyColumns; ++column) {
            board.pushOnColumn(column, makeCard(column, club));
        }
        for (int cell = 0; cell < c.cellsTaken; ++cell) {
            board.putInCell(cell, makeCard(cell + 1, diamond));
        }
    }
    const int target = c.toEmpty ? Board::columnCount - 1 : 1;
    const solver::Move move{{Place::Column, 0}, {Place::Column, target}, c.count};
    ASSERT_EQ(board.allows(move), c.allowed);
    if (!c.allowed) {
        return;
    }
    Board expected = board;
    board.apply(move);
    EXPECT_EQ(board.column(target).size, (c.toEmpty ? 0 : 1) + c.count);
    EXPECT_EQ(board.column(0).size, 5 - c.count);
    // The same run played as the solver writes it: single cards where they can carry it.
    std::vector<solver::Move> moves;
    expected.play({move, c.count}, 4, moves);
    EXPECT_EQ(expected.key(), board.key());
    EXPECT_EQ(moves.size() == 1, c.count > expected.runCapacity(4, c.toEmpty));
}

INSTANTIATE_TEST_SUITE_P(
    BoardTest, GameRun,
    testing::Values(GameRunCase{4, 1, true, 2, true}, GameRunCase{4, 1, true, 3, false},
                    GameRunCase{3, 1, true, 3, true}, GameRunCase{3, 1, true, 4, false},
                    GameRunCase{4, 2, true, 3, true}, GameRunCase{0, 0, false, 5, true},
                    GameRunCase{1, 0, false, 5, false}));

struct FitCase {
    int baseValue;
    int baseSuit;
    int value;
    int suit;
    bool fits;
};

TEST(BoardTest, ACardFitsOnlyOnTheNextHigherOfTheOtherColour) {
    const std::vector<FitCase> cases = {
        {11, heart, 10, spade, true},    {11, diamond, 10, spade, true},
        {11, spade, 10, heart, true},    {11, club, 10, diamond, true},
        {11, spade, 10, spade, false},   {11, club, 10, spade, false},
        {11, heart, 10, diamond, false}, {12, heart, 10, spade, false},
        {10, heart, 11, spade, false},   {10, heart, 10, spade, false},
        {2, spade, 1, heart, true},      {13, diamond, 12, club, true},
        {1, spade, 13, heart, false},    {13, spade, 13, spade, false},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(
            solver::fitsOnColumn(makeCard(c.baseValue, c.baseSuit), makeCard(c.value, c.suit)),
            c.fits)
            << c.value << "/" << c.suit << " on " << c.baseValue << "/" << c.baseSuit;
    }
}

TEST(BoardTest, KeyIgnoresOrderOfColumnsAndCellsAndKeepsTheFoundations) {
    Board board = Board::fromDeal(1);
    std::vector<solver::Move> moves = solver::solve(board).moves;
    moves.resize(moves.size() / 2);
    for (const solver::Move& move : moves) {
        board.apply(move);
    }
    const Board restored = Board::fromKey(board.key());
    EXPECT_EQ(restored.key(), board.key());
    for (int suit = 0; suit < 4; ++suit) {
        EXPECT_EQ(restored.home(suit), board.home(suit));
    }

    Board a;
    Board b;
    a.pushOnColumn(0, makeCard(5, heart));
    a.pushOnColumn(3, makeCard(9, club));
    a.putInCell(0, makeCard(1, spade));
    b.pushOnColumn(6, makeCard(9, club));
    b.pushOnColumn(7, makeCard(5, heart));
    b.putInCell(3, makeCard(1, spade));
    EXPECT_EQ(a.key(), b.key());
    b.pushOnColumn(7, makeCard(4, club));
    EXPECT_NE(a.key(), b.key());
}

TEST(BoardTest, SafeCollectionKeepsCardsTheOtherColourMayStillNeed) {
    Board board;
    board.setHome(heart, 4);
    board.setHome(diamond, 4);
    board.setHome(spade, 3);
    board.setHome(club, 4);
    board.pushOnColumn(0, makeCard(5, heart)); // the four of spades may still want it
    board.pushOnColumn(1, makeCard(5, club));  // both red fours are up
    board.pushOnColumn(2, makeCard(4, spade));
    board.pushOnColumn(3, makeCard(6, club)); // fits, but the five of diamonds may want it
    board.collectSafeCards(nullptr);
    EXPECT_EQ(board.home(club), 5);
    EXPECT_EQ(board.column(3).size, 1);
    EXPECT_EQ(board.home(spade), 4);
    EXPECT_EQ(board.home(heart), 5) << "goes up once the four of spades is up";
}

} // namespace

// A debug build stops a caller that breaks what Board asks of it, at the call, with what was
// broken; a release build trusts its callers and checks nothing, so the cases run only there.
#include "tools/solver/Board.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

#ifndef NDEBUG

using solver::Board;
using solver::makeCard;
using solver::Move;
using solver::Place;
using solver::Step;

constexpr int heart = 0;
constexpr int spade = 1;

// Column 1 holds the two of hearts on the king of spades; everything else is empty.
Board smallTable() {
    Board board;
    board.pushOnColumn(0, makeCard(13, spade));
    board.pushOnColumn(0, makeCard(2, heart));
    return board;
}

struct Misuse {
    const char* name;
    std::function<void(Board&)> call;
    const char* broken; // the words of the assertion that stops it
};

const Misuse kMisuses[] = {
    {"ColumnPastTheEnd", [](Board& b) { b.column(Board::columnCount); }, "column index"},
    {"NegativeCell", [](Board& b) { b.cell(-1); }, "cell index"},
    {"FifthSuit", [](Board& b) { b.home(4); }, "suit"},
    {"FoundationAboveKing", [](Board& b) { b.setHome(heart, 14); }, "foundation height"},
    {"PushNoCard", [](Board& b) { b.pushOnColumn(1, solver::noCard); }, "a card to push"},
    {"PushOnColumnNine", [](Board& b) { b.pushOnColumn(8, makeCard(1, heart)); }, "column index"},
    {"FootOfAnEmptyColumn", [](Board& b) { b.column(1).foot(); }, "the foot of an empty column"},
    {"CellFive", [](Board& b) { b.putInCell(4, makeCard(1, heart)); }, "cell index"},
    {"AskAboutColumnNine",
     [](Board& b) {
         b.allows({{Place::Column, 0}, {Place::Column, 8}});
     },
     "a move of the table"},
    {"MoveFromAnEmptyCell",
     [](Board& b) {
         b.apply(Move{{Place::Cell, 0}, {Place::Column, 1}});
     },
     "a move from an empty place"},
    {"MoveIntoAFullCell",
     [](Board& b) {
         b.putInCell(0, makeCard(1, heart));
         b.apply(Move{{Place::Column, 0}, {Place::Cell, 0}});
     },
     "a move into a full cell"},
    {"UpOutOfTurn",
     [](Board& b) {
         b.apply(Move{{Place::Column, 0}, {Place::Foundation, 0}});
     },
     "a card that does not go up next"},
    {"RunLongerThanTheColumn",
     [](Board& b) {
         b.apply(Step{{{Place::Column, 0}, {Place::Column, 1}}, 3});
     },
     "a run the column holds"},
    {"RunIntoACell",
     [](Board& b) {
         b.apply(Step{{{Place::Column, 0}, {Place::Cell, 0}}, 2});
     },
     "a run goes between two columns"},
};

class BoardPreconditions : public ::testing::TestWithParam<Misuse> {};

TEST_P(BoardPreconditions, StopTheCallerThatBreaksThem) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Board board = smallTable();
    EXPECT_DEATH(GetParam().call(board), GetParam().broken);
}

INSTANTIATE_TEST_SUITE_P(Misuses, BoardPreconditions, ::testing::ValuesIn(kMisuses),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

} // namespace

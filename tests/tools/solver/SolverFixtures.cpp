/*
 * Turns written moves into solver moves and back, and builds the tables and move lists that tests
 * start from. withDetours follows the given moves on a board of its own, because whether a detour
 * is possible depends on the position before each move.
 */
#include "SolverFixtures.h"

namespace {

using solver::Place;

Place placeOf(char c) {
    // This test must come before the one for cells, since 'h' is also greater than 'a'. It gives
    // foundation 0 whatever the suit. "3a" becomes column 2 and cell 0.
    if (c == 'h') {
        return {Place::Foundation, 0};
    }
    return c >= 'a' ? Place{Place::Cell, c - 'a'} : Place{Place::Column, c - '1'};
}

} // namespace

std::vector<solver::Move> movesOf(const std::vector<std::string>& written) {
    std::vector<solver::Move> moves;
    for (const std::string& move : written) {
        moves.push_back({placeOf(move[0]), placeOf(move[1])});
    }
    return moves;
}

std::vector<std::string> written(const std::vector<solver::Move>& moves) {
    std::vector<std::string> text;
    for (const solver::Move& move : moves) {
        text.push_back(solver::notation(move));
    }
    return text;
}

solver::Board smallTable() {
    using solver::makeCard;
    solver::Board board;
    // Cards are pushed from the top of a column down, so the last one pushed is the foot, the card
    // free to move.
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

std::vector<solver::Move> withDetours(const solver::Board& start,
                                      const std::vector<solver::Move>& moves) {
    std::vector<solver::Move> detoured;
    solver::Board board = start;
    for (const solver::Move& move : moves) {
        const int cell = board.firstEmptyCell();
        const solver::Move out{move.from, {Place::Cell, cell}};
        const solver::Move back{{Place::Cell, cell}, move.from};
        // Only with a free cell and from a column: a cell of -1 is no place at all.
        if (cell >= 0 && move.from.kind == Place::Column) {
            solver::Board away = board;
            away.apply(out);
            // A dealt card often lies on one it does not fit, and then it could not come back from
            // the cell.
            if (away.allows(back)) {
                detoured.push_back(out);
                detoured.push_back(back);
            }
        }
        detoured.push_back(move);
        // A detour leaves the table as it was, so the board needs only the original move.
        board.apply(move);
    }
    return detoured;
}

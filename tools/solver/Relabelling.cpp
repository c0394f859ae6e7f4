/*
 * Matches the columns and cells of two boards that hold the same cards in a different order, then
 * translates places from one to the other. The constructor builds both maps; of() only looks them
 * up.
 */
#include "tools/solver/Relabelling.h"

namespace solver {

namespace {

// An empty column is asked for with noCard, which matches no bottom card. nextEmpty carries over
// between calls, so each empty column is given out once: empties 2 and 5 here may become 0 and 7
// there.
int columnWithBottom(const Board& board, Card bottom, int& nextEmpty) {
    for (int c = 0; c < Board::columnCount; ++c) {
        if (!board.column(c).empty() && board.column(c).cards[0] == bottom) {
            return c;
        }
    }
    while (!board.column(nextEmpty).empty()) {
        ++nextEmpty;
    }
    return nextEmpty++;
}

int cellWith(const Board& board, Card card, int& nextEmpty) {
    // Empty cells hold noCard themselves, so without this test every empty cell would map to the
    // same one.
    for (int i = 0; i < Board::cellCount && card != noCard; ++i) {
        if (board.cell(i) == card) {
            return i;
        }
    }
    while (board.cell(nextEmpty) != noCard) {
        ++nextEmpty;
    }
    return nextEmpty++;
}

} // namespace

Relabelling::Relabelling(const Board& from, const Board& to) {
    int emptyColumn = 0;
    for (int c = 0; c < Board::columnCount; ++c) {
        const Board::Column& column = from.column(c);
        column_[c] = columnWithBottom(to, column.empty() ? noCard : column.cards[0], emptyColumn);
    }
    int emptyCell = 0;
    for (int i = 0; i < Board::cellCount; ++i) {
        cell_[i] = cellWith(to, from.cell(i), emptyCell);
    }
}

Place Relabelling::of(const Place& place) const {
    switch (place.kind) {
    case Place::Column:
        return {Place::Column, column_[place.index]};
    case Place::Cell:
        return {Place::Cell, cell_[place.index]};
    case Place::Foundation:
        break;
    }
    return place;
}

} // namespace solver

#pragma once

#include "tools/solver/Board.h"

namespace solver {

// What the estimate counts, and how much each item weighs.
struct Weights {
    int cardLeft;     // each card not yet on a foundation
    int aboveLower;   // each card lying above a lower card of its column
    int offSequence;  // each card not built on the card under it
    int emptyColumn;  // each empty column (subtracted)
    int cellInUse;    // each card in a cell
    int overNextCard; // each card covering the next card a foundation needs
    int overLowest;   // each card covering the lowest card of its column

    bool operator==(const Weights&) const = default;
};

// How far a position looks from a win; lower is better. Not a lower bound: the search uses it
// to choose which position to look at next, not to prove a solution shortest.
int estimate(const Board& board, const Weights& weights);

// The estimate is the foundations' and cells' share plus each column's, so a step that sends no
// card up changes only the shares of the columns it takes from and puts on.
int tableShare(const Board& board, const Weights& weights);
int columnShare(const Board& board, int column, const Weights& weights);

} // namespace solver

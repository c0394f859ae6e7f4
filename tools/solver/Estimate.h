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

} // namespace solver

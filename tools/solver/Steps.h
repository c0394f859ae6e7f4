#pragma once

#include "tools/solver/Board.h"

#include <vector>

namespace solver {

// What the steps may do: use at most maxCells cells at a time; with gameRuns, move runs into an
// empty column as large as the game moves them at once (Board::gameRunCapacity), not only as
// large as single-card moves could carry them.
// With eagerCollection, cards go up as Board::collectSafeCards(eager) sends them.
struct Rules {
    int maxCells = Board::cellCount;
    bool gameRuns = true;
    bool eagerCollection = false;
};

// The steps worth trying from a position. Single cards: to the foundations, onto a column, into
// the first free cell while fewer than maxCells are in use, into the first empty column (not a
// column's only card); cards never go from cell to cell. Runs of two or more from a column's
// foot onto a column where their top card fits, or into an empty column (not a whole column),
// when they fit the capacity of the single-card moves.
void candidateSteps(const Board& board, const Rules& rules, std::vector<Step>& out);

} // namespace solver

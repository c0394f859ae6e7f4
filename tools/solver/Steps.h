#pragma once

#include "tools/solver/Board.h"

#include <vector>

namespace solver {

// What the steps may do: use at most maxCells cells at a time; with gameRuns, move runs into an
// empty column as large as the game moves them at once (Board::gameRunCapacity), not only as
// large as single-card moves could carry them.
// With eagerCollection, cards go up as Board::collectSafeCards(eager) sends them. With keepRuns,
// runs stay whole: a card that lies on the card it is built on moves alone only to the
// foundations, and a run goes into an empty column with as many cards as can go. Breaking a
// run is seldom the way, and leaving it out spares about half the work, but a search that
// does so proves nothing.
struct Rules {
    int maxCells = Board::cellCount;
    bool gameRuns = true;
    bool eagerCollection = false;
    bool keepRuns = false;
};

// The steps worth trying from a position. Single cards: to the foundations, onto a column, into
// the first free cell while fewer than maxCells are in use, into the first empty column (not a
// column's only card); cards never go from cell to cell. Runs of two or more from a column's
// foot onto a column where their top card fits, or into an empty column (not a whole column),
// when single-card moves, or with gameRuns the game's own move, can carry them.
void candidateSteps(const Board& board, const Rules& rules, std::vector<Step>& out);

} // namespace solver

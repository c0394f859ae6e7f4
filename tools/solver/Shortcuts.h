#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Move.h"

#include <vector>

namespace solver {

// One pass over the moves from start: from each position in turn whose next move's card moves
// again soon, the farthest later position, a few moves on, that differs from it in a few cards
// at most, and that those cards reach in fewer moves than the solution takes, each card going
// once straight to where it lies there. Those moves replace the ones between, and a way back to
// a position already passed goes altogether. Positions are compared without the order of
// columns and cells, so the moves after a replacement are renumbered onto the columns and cells
// where their cards now lie. Every move stays one the game allows with at most maxCells cells
// in use. Returns whether any move went.
bool takeShortcuts(const Board& start, std::vector<Move>& moves, int maxCells);

} // namespace solver

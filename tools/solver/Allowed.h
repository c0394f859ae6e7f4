#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Move.h"

namespace solver {

// Whether a shortened solution may make the move: the game allows it, it leaves at most
// maxCells cells in use, and a run goes at once only into an empty column, as moves are
// written.
bool allowedWithin(const Board& board, const Move& move, int maxCells);

} // namespace solver

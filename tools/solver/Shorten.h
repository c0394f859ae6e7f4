#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Move.h"

#include <vector>

namespace solver {

// The moves from start made fewer where a card moves twice with nothing between needing it in
// its middle place: its two moves become one, made when its first was or when its second was,
// or none when it comes back; then where a few cards reach a later position in fewer moves
// (see takeShortcuts), after which such merges are looked for once more. Every move stays one
// the game allows with at most maxCells cells in use, and the moves still win.
std::vector<Move> shorten(const Board& start, std::vector<Move> moves, int maxCells);

} // namespace solver

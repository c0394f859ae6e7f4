/*
 * Puts two stricter limits, on cells and on runs, in front of Board::allows.
 */
#include "tools/solver/Allowed.h"

namespace solver {

bool allowedWithin(const Board& board, const Move& move, int maxCells) {
    // At the limit even a move between two cells is refused.
    if (move.to.kind == Place::Cell && board.cellsInUse() >= maxCells) {
        return false;
    }
    if (move.count > 1 && !board.column(move.to.index).empty()) {
        return false;
    }
    return board.allows(move);
}

} // namespace solver

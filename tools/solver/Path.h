#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/PositionTable.h"
#include "tools/solver/Steps.h"

#include <cstdint>
#include <vector>

namespace solver {

// Stored positions have lost the order of their columns and cells, so a step is stored by the
// card it carries (the top card of a run) and what that card lands on. Here, to be inlined: the
// search asks both of every step it makes.
inline Card carriedCard(const Board& board, const Step& step) {
    if (step.count == 1) {
        return board.cardAt(step.move.from);
    }
    const Board::Column& column = board.column(step.move.from.index);
    return column.cards[column.size - step.count];
}

inline std::uint8_t ontoCode(const Board& board, const Move& move) {
    switch (move.to.kind) {
    case Place::Foundation:
        return PositionTable::ontoFoundation;
    case Place::Cell:
        return PositionTable::ontoCell;
    case Place::Column:
        break;
    }
    const Board::Column& target = board.column(move.to.index);
    return target.empty() ? PositionTable::ontoEmptyColumn : target.foot();
}

// The single-card moves from start to the win: the path of stored steps from the first position
// to `last`, then `winning`, played on the real table where columns and cells keep their places,
// with the collections of the rules after each step.
std::vector<Move> replayPath(const Board& start, const PositionTable& table, std::uint32_t last,
                             const PositionTable::Entry& winning, const Rules& rules);

} // namespace solver

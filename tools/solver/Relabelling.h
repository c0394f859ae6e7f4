#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Move.h"

#include <array>

namespace solver {

// Where each column and cell of one position lies in another that holds the same columns and
// cells in another order: a column goes where its bottom card is, a cell where its card is, and
// the empty ones to the empty ones in order. Moves written for the first play on the second
// through of().
class Relabelling {
public:
    Relabelling(const Board& from, const Board& to);

    Place of(const Place& place) const;

private:
    std::array<int, Board::columnCount> column_{};
    std::array<int, Board::cellCount> cell_{};
};

} // namespace solver

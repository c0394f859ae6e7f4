#pragma once

#include <string>

namespace solver {

// One place of the table: a column (0..7), a cell (0..3) or the foundations as a whole.
struct Place {
    enum Kind { Column, Cell, Foundation };
    Kind kind = Column;
    int index = 0;

    bool operator==(const Place&) const = default;
};

// One card from the uncovered end of a column or from a cell to another place.
struct Move {
    Place from;
    Place to;

    bool operator==(const Move&) const = default;
};

// What the search tries as one step: one card, or a run of `count` cards from a column's foot
// onto another column, which is played as single-card moves through free cells and columns.
struct Step {
    Move move;
    int count = 1;
};

// Columns "1".."8", cells "a".."d", foundations "h": "3a", "a8", "5h".
std::string notation(const Move& move);

} // namespace solver

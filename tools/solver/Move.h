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

// One card from the uncovered end of a column or from a cell to another place; or, with a count
// above one, a run from a column's foot onto another column at once, as the game lets a player
// drag it where single cards could not carry it (into an empty column, which counts towards the
// run's size).
struct Move {
    Place from;
    Place to;
    int count = 1;

    bool operator==(const Move&) const = default;
};

// What the search tries as one step: one card, or a run of `count` cards from a column's foot
// onto another column, which is played as single-card moves through free cells and columns, or
// as one run move where only the game's own rule carries it.
struct Step {
    Move move;
    int count = 1;
};

// Columns "1".."8", cells "a".."d", foundations "h": "3a", "a8", "5h"; a run adds "x" and its
// count: "36x3".
std::string notation(const Move& move);

} // namespace solver

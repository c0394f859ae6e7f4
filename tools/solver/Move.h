#pragma once

#include "game/table/Move.h"

namespace solver {

// A place and a move, and their notation, are the table's: the game types what the solver prints.
using table::Move;
using table::notation;
using table::Place;

// What the search tries as one step: one card, or a run of `count` cards from a column's foot
// onto another column, which is played as single-card moves through free cells and columns, or
// as one run move where only the game's own rule carries it.
struct Step {
    Move move;
    int count = 1;
};

} // namespace solver

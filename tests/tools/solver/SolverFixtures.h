#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Move.h"

#include <string>
#include <vector>

// Moves as `tableau solve` writes them ("3a", "a8", "5h"), both ways; single cards only.
std::vector<solver::Move> movesOf(const std::vector<std::string>& written);
std::vector<std::string> written(const std::vector<solver::Move>& moves);

// Column 1: the nine of clubs, the ace of diamonds, the five of hearts at the foot; column 2:
// the six of spades under the queen of diamonds; column 3: the queen of hearts on the king of
// clubs; column 4: the king of spades.
solver::Board smallTable();

// The moves with a detour into a cell and back before each move from a column wherever the
// game allows one.
std::vector<solver::Move> withDetours(const solver::Board& start,
                                      const std::vector<solver::Move>& moves);

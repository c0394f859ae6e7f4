#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Move.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solver {

struct Limits {
    // Over all attempts; 1e9 or more means no time limit, so the answer is the same on every
    // machine.
    double maxSeconds = 10.0;
    // Positions one search keeps at most; each costs bytesPerPosition, so the default stays
    // under 200 MB. A search that fills it gives way to the next, the last one ends in Unknown.
    std::size_t maxPositions = 2'000'000;
    // Cells the solution may have in use at any one time.
    int maxCells = Board::cellCount;
};

// The stored entry, at most four index slots while the index grows, and its place in the open
// list.
inline constexpr std::size_t bytesPerPosition = 72 + 16 + 8;

struct Solution {
    enum Status { Solved, Unsolvable, Unknown };
    Status status = Unknown;
    // Single-card moves from the start position to a win, when solved.
    std::vector<Move> moves;
    // The most positions one search held, for the memory it took.
    std::size_t positions = 0;
};

// Best-first search over single cards and runs, with cards that can never be needed again sent
// up at once; the solution is written as single-card moves. Unsolvable only when every
// reachable position was seen; Unknown when a limit ran out.
Solution solve(const Board& start, const Limits& limits = {});

} // namespace solver

#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Move.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace solver {

struct Limits {
    // Over all attempts; 1e9 or more means no time limit, so the answer is the same on every
    // machine however busy. The default has none: the positions below bound the work, since
    // every attempt's table has a fixed size.
    double maxSeconds = std::numeric_limits<double>::infinity();
    // Positions one search keeps at most. An entry takes 72 bytes, its index slots with their
    // tags and its place in the open list up to 30 more, so the default keeps one search under
    // 64 MB. A search that
    // fills it gives way to the next; when the last one fills it too, the answer is Unknown.
    std::size_t maxPositions = 600'000;
    // Cells the solution may have in use at any one time.
    int maxCells = Board::cellCount;
    // Runs into an empty column as large as the game moves them (see Rules); without, the
    // solution is single-card moves only, the set every version of the rules shares.
    bool gameRuns = true;
};

struct Solution {
    enum Status { Solved, Unsolvable, Unknown };
    Status status = Unknown;
    // Moves from the start position to a win, when solved: single cards, and with gameRuns a
    // run into an empty column as one move wherever the game's own rule carries it.
    std::vector<Move> moves;
    // The most positions one search held, and the most bytes its table and open list took.
    std::size_t positions = 0;
    std::size_t bytes = 0;
};

// Best-first searches over single cards and runs, with cards that can never be needed again sent
// up at once; the solution is written as single-card moves but for runs into empty columns, then
// a card's two moves are made one where nothing between needs its middle place, and a few cards
// take shorter ways to later positions (see shorten).
// Unsolvable only when every reachable position was seen; Unknown when a limit ran out.
Solution solve(const Board& start, const Limits& limits = {});

} // namespace solver

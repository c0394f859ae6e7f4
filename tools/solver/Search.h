#pragma once

#include "tools/solver/Board.h"
#include "tools/solver/Estimate.h"
#include "tools/solver/PositionTable.h"
#include "tools/solver/Solver.h"
#include "tools/solver/Steps.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace solver {

// One best-first search with one set of weights and a fixed table size. The priority of a
// position is its estimate plus depthWeight for every step taken to reach it, so a longer way to
// a position that looks as good is tried later and solutions stay short.
class Search {
public:
    using Clock = std::chrono::steady_clock;

    Search(const Board& start, const Weights& weights, int depthWeight, std::size_t capacity,
           const Rules& rules, Clock::time_point deadline);

    // Solved, Unsolvable when every reachable position was seen, Unknown when the table filled,
    // the deadline passed, or a search with narrowed rules ran out of positions.
    Solution run();
    // After run(): every reachable position was seen, within the table's size.
    bool sawEverything() const { return open_.empty() && !table_.full(); }

private:
    // Kept small: the open list holds about one of these per stored position.
    struct Open {
        std::int32_t priority;
        std::uint32_t number;
        // Lowest priority first; among equals the newest, which keeps the search deep.
        bool operator<(const Open& other) const {
            return priority != other.priority ? priority > other.priority : number < other.number;
        }
    };

    bool outOfBudget(std::uint64_t expanded) const;
    void push(int estimate, std::uint32_t number, int depth);
    // `score` is the position's estimate, as its priority in the open list holds it.
    std::optional<PositionTable::Entry> expand(std::uint32_t number, int score);
    Solution finish(Solution::Status status, std::vector<Move> moves = {}) const;
    std::size_t bytes() const;

    Board start_;
    Weights weights_;
    int depthWeight_;
    Rules rules_;
    PositionTable table_;
    std::vector<Open> open_;
    std::vector<Step> steps_;
    Clock::time_point deadline_;
};

} // namespace solver

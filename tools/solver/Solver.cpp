#include "tools/solver/Solver.h"

#include "tools/solver/Estimate.h"
#include "tools/solver/Path.h"
#include "tools/solver/PositionTable.h"
#include "tools/solver/Steps.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <queue>

namespace solver {

namespace {

using Entry = PositionTable::Entry;

using Clock = std::chrono::steady_clock;

// One best-first search with one set of weights and a fixed table size.
class Search {
public:
    Search(const Board& start, const Weights& weights, std::size_t capacity, int maxCells,
           Clock::time_point deadline)
        : start_(start), weights_(weights), maxCells_(maxCells), table_(capacity),
          deadline_(deadline) {}

    // Solved, Unsolvable when every reachable position was seen, Unknown when the table filled
    // or the deadline passed.
    Solution run();

private:
    struct Open {
        int priority;
        std::uint32_t number;
        // Lowest priority first; among equals the newest, which keeps the search deep.
        bool operator<(const Open& other) const {
            return priority != other.priority ? priority > other.priority : number < other.number;
        }
    };

    bool outOfBudget(std::uint64_t expanded) const;
    std::optional<Entry> expand(std::uint32_t number);
    Solution finish(Solution::Status status, std::vector<Move> moves = {}) const;

    Board start_;
    Weights weights_;
    int maxCells_;
    PositionTable table_;
    std::priority_queue<Open> open_;
    std::vector<Step> steps_;
    Clock::time_point deadline_;
};

bool Search::outOfBudget(std::uint64_t expanded) const {
    return table_.full() || (expanded % 256 == 0 && Clock::now() >= deadline_);
}

// Adds the positions one step away; returns the winning one if a step wins.
std::optional<Entry> Search::expand(std::uint32_t number) {
    const Board board = Board::fromKey(table_.at(number).key);
    candidateSteps(board, maxCells_, steps_);
    for (const Step& step : steps_) {
        Board next = board;
        Entry entry{{}, number, carriedCard(board, step), ontoCode(board, step.move)};
        next.apply(step);
        next.collectSafeCards(nullptr);
        if (next.won()) {
            return entry;
        }
        entry.key = next.key();
        const std::uint32_t added = table_.add(entry);
        if (added != PositionTable::none) {
            open_.push({estimate(next, weights_), added});
        }
    }
    return std::nullopt;
}

Solution Search::finish(Solution::Status status, std::vector<Move> moves) const {
    Solution solution;
    solution.status = status;
    solution.moves = std::move(moves);
    solution.positions = table_.size();
    return solution;
}

Solution Search::run() {
    Board first = start_;
    first.collectSafeCards(nullptr);
    if (first.won()) {
        Board board = start_;
        std::vector<Move> moves;
        board.collectSafeCards(&moves);
        return finish(Solution::Solved, std::move(moves));
    }
    open_.push(
        {estimate(first, weights_), table_.add({first.key(), PositionTable::none, noCard, 0})});
    for (std::uint64_t expanded = 0; !open_.empty(); ++expanded) {
        if (outOfBudget(expanded)) {
            return finish(Solution::Unknown);
        }
        const std::uint32_t number = open_.top().number;
        open_.pop();
        if (const std::optional<Entry> win = expand(number)) {
            return finish(Solution::Solved, replayPath(start_, table_, number, *win, maxCells_));
        }
    }
    return finish(table_.full() ? Solution::Unknown : Solution::Unsolvable);
}

// Searches of this kind take very different times on one deal with slightly different weights,
// so short searches with a few sets of weights come first, then longer ones, then one with all
// the room the limits allow.
struct Attempt {
    Weights weights;
    std::size_t positions;
};

constexpr Weights balanced{8, 2, 2, 4, 3, 2, 2};
constexpr Weights cellsFree{6, 2, 2, 4, 1, 2, 0};
constexpr Weights homeFirst{8, 2, 2, 2, 0, 2, 0};
// Two more for the rare deals that fill the table under all three above: one that prizes empty
// columns, one that presses on towards the foundations.
constexpr Weights columnsOpen{7, 1, 2, 8, 3, 2, 0};
constexpr Weights eager{12, 2, 2, 4, 2, 4, 1};
constexpr Attempt attempts[] = {
    {balanced, 50'000},    {cellsFree, 50'000},    {homeFirst, 100'000},
    {columnsOpen, 50'000}, {eager, 50'000},        {balanced, 400'000},
    {cellsFree, 400'000},  {columnsOpen, 400'000}, {homeFirst, SIZE_MAX},
};

} // namespace

Solution solve(const Board& start, const Limits& limits) {
    const auto deadline =
        limits.maxSeconds >= 1e9
            ? Clock::time_point::max()
            : Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(limits.maxSeconds));
    // A limit beyond the table's cells would send cards to cells that do not exist.
    const int maxCells = std::clamp(limits.maxCells, 0, Board::cellCount);
    Solution solution;
    std::size_t mostPositions = 0;
    for (const Attempt& attempt : attempts) {
        const std::size_t positions = std::min(attempt.positions, limits.maxPositions);
        solution = Search(start, attempt.weights, positions, maxCells, deadline).run();
        mostPositions = std::max(mostPositions, solution.positions);
        if (solution.status != Solution::Unknown || positions == limits.maxPositions ||
            Clock::now() >= deadline) {
            break;
        }
    }
    solution.positions = mostPositions;
    return solution;
}

} // namespace solver

/*
 * Runs a best-first search over positions. run() takes the open position with the lowest priority,
 * expand() makes each candidate step from it, and the table drops results already seen; new ones
 * go on the open heap with their estimate and depth. A winning step is returned unstored, and the
 * path to it is rebuilt from the parents in the table. The search ends at a win, when the budget
 * is spent, or when no position is left open.
 */
#include "tools/solver/Search.h"

#include "tools/solver/NearEstimate.h"
#include "tools/solver/Path.h"
#include "tools/solver/Steps.h"

#include <algorithm>

namespace solver {

namespace {

using Entry = PositionTable::Entry;

} // namespace

Search::Search(const Board& start, const Weights& weights, int depthWeight, std::size_t capacity,
               const Rules& rules, Clock::time_point deadline)
    : start_(start), weights_(weights), depthWeight_(depthWeight), rules_(rules), table_(capacity),
      deadline_(deadline) {
    // Reserved once, so the open list never holds a doubled copy of itself.
    open_.reserve(std::min<std::size_t>(capacity, 1 << 16));
}

bool Search::outOfBudget(std::uint64_t expanded) const {
    // The clock is read once in 256 expansions, the first included, so a deadline already past
    // stops the search at once.
    return table_.full() || (expanded % 256 == 0 && Clock::now() >= deadline_);
}

void Search::push(int estimate, std::uint32_t number, int depth) {
    if (open_.size() == open_.capacity()) {
        // Each stored position is pushed once, so the table's capacity is enough room for the
        // heap.
        open_.reserve(std::min(open_.capacity() * 2, table_.capacity()));
    }
    open_.push_back({estimate + depthWeight_ * depth, number});
    std::push_heap(open_.begin(), open_.end());
}

// Adds the positions one step away; returns the winning one if a step wins.
std::optional<Entry> Search::expand(std::uint32_t number, int score) {
    // A copy in the stored order of columns and cells, which may differ from the order on the real
    // table.
    const Board board = Board::fromKey(table_.at(number).key);
    // Held in 16 bits; a way that long only has to keep counting as long.
    const int depth = std::min(table_.at(number).depth + 1, 0xFFFF);
    candidateSteps(board, rules_, steps_);
    NearEstimate near(board, score, weights_);
    for (const Step& step : steps_) {
        Board next = board;
        Entry entry{{},
                    number,
                    static_cast<std::uint16_t>(depth),
                    carriedCard(board, step),
                    ontoCode(board, step.move)};
        // The entry above had to be filled first: its card and target are read from the board
        // before the step.
        next.apply(step);
        next.collectAfter(step, rules_.eagerCollection);
        if (next.won()) {
            return entry;
        }
        entry.key = next.key();
        const std::uint32_t added = table_.add(entry);
        // none means known or refused for lack of room; a refusal shows later through full().
        if (added != PositionTable::none) {
            push(near.of(step, next), added, depth);
        }
    }
    return std::nullopt;
}

std::size_t Search::bytes() const {
    return table_.bytes() + open_.capacity() * sizeof(Open);
}

Solution Search::finish(Solution::Status status, std::vector<Move> moves) const {
    Solution solution;
    solution.status = status;
    solution.moves = std::move(moves);
    solution.positions = table_.size();
    solution.bytes = bytes();
    return solution;
}

Solution Search::run() {
    Board first = start_;
    first.collectSafeCards(nullptr, rules_.eagerCollection);
    if (first.won()) {
        // The first collection recorded no moves, so it is repeated from the start to list them.
        Board board = start_;
        std::vector<Move> moves;
        board.collectSafeCards(&moves, rules_.eagerCollection);
        return finish(Solution::Solved, std::move(moves));
    }
    push(estimate(first, weights_), table_.add({first.key(), PositionTable::none, 0, noCard, 0}),
         0);
    for (std::uint64_t expanded = 0; !open_.empty(); ++expanded) {
        if (outOfBudget(expanded)) {
            return finish(Solution::Unknown);
        }
        std::pop_heap(open_.begin(), open_.end());
        const std::uint32_t number = open_.back().number;
        // Undoes the sum made in push(): estimate 120 at depth 10 with weight 3 was stored as 150,
        // and 150 - 30 gives 120 back.
        const int score = open_.back().priority - depthWeight_ * table_.at(number).depth;
        open_.pop_back();
        if (const std::optional<Entry> win = expand(number, score)) {
            return finish(Solution::Solved, replayPath(start_, table_, number, *win, rules_));
        }
    }
    // A card sent up too early, or a step left out, may have lost the win: only the full rules
    // prove anything.
    const bool proved = !table_.full() && !rules_.eagerCollection && !rules_.keepRuns;
    // The table may have filled during the last expansion, after the budget check, so an empty
    // open list alone is no proof.
    return finish(proved ? Solution::Unsolvable : Solution::Unknown);
}

} // namespace solver

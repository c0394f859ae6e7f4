#include "tools/solver/Solver.h"

#include "tools/solver/Estimate.h"
#include "tools/solver/Search.h"
#include "tools/solver/Shorten.h"

#include <algorithm>
#include <chrono>

namespace solver {

namespace {

using Clock = Search::Clock;

// Searches of this kind take very different times on one deal with slightly different weights,
// so short searches with a few sets of weights come first, then longer ones, then ones with all
// the room the limits allow. The order and the sizes were chosen on deals 1-3000 for the least
// work in all; a deal that fills the table under one set is usually quick under another.
struct Attempt {
    Weights weights;
    int depthWeight;
    std::size_t positions;
    // By the game's full rules, which can prove a deal lost; else narrowed, as Rules tells.
    bool fullRules = false;
};

constexpr Weights cellsDear{8, 1, 3, 4, 4, 2, 2};
constexpr Weights firstTry{14, 4, 7, 7, 8, 3, 3};
constexpr Weights homeward{14, 2, 2, 4, 3, 2, 2};
constexpr Weights columnsOpen{7, 1, 2, 8, 3, 2, 0};
constexpr Weights balanced{8, 2, 2, 4, 3, 2, 2};
constexpr Weights cellsFree{6, 2, 2, 4, 1, 2, 0};
constexpr Weights runsFirst{8, 4, 2, 4, 3, 2, 2};
constexpr Weights homeFirst{8, 2, 2, 2, 0, 2, 0};
constexpr Weights orderFirst{10, 3, 1, 6, 2, 3, 1};
constexpr Weights looseRuns{6, 2, 3, 6, 2, 3, 0};
constexpr Weights cellsDearer{10, 2, 2, 4, 5, 2, 2};
constexpr Weights columnsFirst{8, 2, 1, 10, 3, 2, 2};
constexpr Weights nextCards{8, 2, 2, 4, 3, 4, 0};
constexpr Weights lowestFirst{9, 2, 2, 3, 2, 1, 3};
constexpr std::size_t all = SIZE_MAX;
constexpr Attempt attempts[] = {
    // Most deals end here.
    {firstTry, 4, 5'000},
    {homeward, 4, 5'000},
    {columnsOpen, 2, 12'000},
    {balanced, 2, 20'000},
    {homeward, 4, 20'000},
    // About one deal in ten thousand defeats those. Under the full rules most of them, and the
    // lost deals, end in fewer positions than the narrowed rules need to find their traps; one
    // of the two orders after it finds the rest. Chosen on the deals of 1-1,000,000 that get
    // this far, for the least time the slowest of them takes.
    {firstTry, 6, 85'000, true},
    {looseRuns, 4, 85'000},
    {firstTry, 8, 60'000, true},
    // Not needed by any deal of 1-1,000,000, kept for the tables of a game under way.
    {balanced, 4, 30'000},
    {orderFirst, 3, 30'000},
    {looseRuns, 1, 30'000},
    {cellsFree, 2, 30'000},
    {runsFirst, 3, 30'000},
    {cellsDearer, 2, 30'000},
    {columnsFirst, 2, 30'000},
    {nextCards, 2, 30'000},
    {lowestFirst, 2, 30'000},
    {homeFirst, 2, 30'000},
    {balanced, 6, 30'000},
    // Counting the steps more widens the search: slower, but it finds its way out of the traps
    // that hold the searches above.
    {balanced, 6, 150'000},
    {balanced, 8, 150'000},
    {balanced, 4, 150'000},
    {orderFirst, 3, 150'000},
    {looseRuns, 1, 150'000},
    {cellsDear, 2, 150'000},
    {homeward, 4, 150'000},
    // Then all the room there is: these also prove the deals that cannot be won.
    {balanced, 8, all, true},
    {balanced, 4, all, true},
    {homeFirst, 2, all, true},
    {columnsOpen, 2, all, true},
    {homeward, 4, all, true},
    {balanced, 12, all, true},
};

Clock::time_point deadlineOf(double maxSeconds) {
    if (maxSeconds >= 1e9) {
        return Clock::time_point::max();
    }
    return Clock::now() +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
}

// A small limit cuts several attempts to the same size: the same search would only fail again.
bool ranBefore(std::size_t index, std::size_t positions, std::size_t limit) {
    const Attempt& attempt = attempts[index];
    for (std::size_t i = 0; i < index; ++i) {
        const Attempt& earlier = attempts[i];
        const bool sameCollection = earlier.fullRules == attempt.fullRules;
        if (earlier.weights == attempt.weights && earlier.depthWeight == attempt.depthWeight &&
            sameCollection && std::min(earlier.positions, limit) == positions) {
            return true;
        }
    }
    return false;
}

} // namespace

Solution solve(const Board& start, const Limits& limits) {
    const auto deadline = deadlineOf(limits.maxSeconds);
    // A limit beyond the table's cells would send cards to cells that do not exist.
    Rules rules{std::clamp(limits.maxCells, 0, Board::cellCount), limits.gameRuns};
    Solution solution;
    std::size_t mostPositions = 0;
    std::size_t mostBytes = 0;
    // The short searches all play by the same narrowed rules, so they see the same positions,
    // each in its own order: once one has seen them all without a win, no other can win.
    bool narrowSawEverything = false;
    for (std::size_t i = 0; i < std::size(attempts); ++i) {
        const Attempt& attempt = attempts[i];
        const std::size_t positions = std::min(attempt.positions, limits.maxPositions);
        // A narrowed search collects eagerly and keeps runs out of the cells, which together
        // spare about half the work; one by the full rules can prove a deal lost.
        const bool narrow = !attempt.fullRules;
        rules.eagerCollection = rules.keepRuns = narrow;
        // Once the narrowed rules have seen everything, the searches with all the room there
        // is answer such a deal soonest.
        const bool bounded = attempt.positions != all;
        if (ranBefore(i, positions, limits.maxPositions) || (bounded && narrowSawEverything)) {
            continue;
        }
        Search search(start, attempt.weights, attempt.depthWeight, positions, rules, deadline);
        solution = search.run();
        narrowSawEverything = narrowSawEverything || (narrow && search.sawEverything());
        mostPositions = std::max(mostPositions, solution.positions);
        mostBytes = std::max(mostBytes, solution.bytes);
        if (solution.status != Solution::Unknown || Clock::now() >= deadline) {
            break;
        }
    }
    if (solution.status == Solution::Solved) {
        solution.moves = shorten(start, std::move(solution.moves), rules.maxCells);
    }
    solution.positions = mostPositions;
    solution.bytes = mostBytes;
    return solution;
}

} // namespace solver

#pragma once

#include "hosts/commands/DealRange.h"

#include "tools/solver/Solver.h"

#include <atomic>
#include <iosfwd>

class ProgressBar;

struct RangeOptions {
    DealRange range;
    int jobs = 1;
    bool moves = false;
    solver::Limits limits;
    // Set (by a signal handler, say) to stop early: no further deal is begun, the searches
    // under way finish, and every deal answered so far is printed in order before a summary
    // of what was done. Null: the range runs to its end.
    const std::atomic<bool>* stop = nullptr;
};

// Solves every deal of the range on `jobs` threads, each running one search at a time, and
// prints one line a deal in the order of the deals ("N solved LEN [moves...]", "N unsolvable",
// "N unknown"), then the summary line: the count of each answer, the seconds, the slowest deal
// and the most memory one search took. Stopped early, the summary begins "D of N deals
// (stopped)" and counts the D deals printed.
class RangeSolver {
public:
    explicit RangeSolver(const RangeOptions& options) : options_(options) {}

    // `progress` may be null; `clearBeforeLines` when out shares the terminal with the bar.
    // False when stopped before the end of the range.
    bool run(std::ostream& out, ProgressBar* progress, bool clearBeforeLines);

private:
    RangeOptions options_;
};

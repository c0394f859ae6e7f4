#pragma once

#include "hosts/commands/DealRange.h"

#include "tools/solver/Solver.h"

#include <iosfwd>

class ProgressBar;

struct RangeOptions {
    DealRange range;
    int jobs = 1;
    bool moves = false;
    solver::Limits limits;
};

// Solves every deal of the range on `jobs` threads, each running one search at a time, and
// prints one line a deal in the order of the deals ("N solved LEN [moves...]", "N unsolvable",
// "N unknown"), then the summary line: the count of each answer, the seconds, the slowest deal
// and the most memory one search took.
class RangeSolver {
public:
    explicit RangeSolver(const RangeOptions& options) : options_(options) {}

    // `progress` may be null; `clearBeforeLines` when out shares the terminal with the bar.
    void run(std::ostream& out, ProgressBar* progress, bool clearBeforeLines);

private:
    RangeOptions options_;
};

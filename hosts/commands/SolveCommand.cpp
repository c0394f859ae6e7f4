// `tableau solve`, in three forms:
//   solve N [--max-seconds S]             a winning list of moves for deal N, one a line, or
//                                         "unsolvable", or "unknown" when a limit ran out
//   solve A-B [--jobs J] [--moves] [--max-seconds S]
//                                         every deal of the range, one line each, and a summary
//                                         (SIGINT or SIGTERM: the deals under way finish, what
//                                         was done is printed and summed up, status 128 + signal)
//   solve --layout TEXT [--max-seconds S] the same as for one deal, from a table as the play
//                                         screen writes it
// Anything else gets one line on standard error and status 2.
#include "hosts/commands/Commands.h"
#include "hosts/commands/DealNumber.h"
#include "hosts/commands/DealRange.h"
#include "hosts/commands/ProgressBar.h"
#include "hosts/commands/RangeSolver.h"

#include "tools/solver/Solver.h"
#include "tools/solver/TableText.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstring>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr const char* usage =
    "usage: tableau solve N | A-B [--jobs J] [--moves] | --layout TEXT, then [--max-seconds S] "
    "(N, A <= B 32-bit whole numbers, J 1-1024, S > 0)";

std::optional<double> parseSeconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) ||
        value <= 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> parseJobs(const std::string& text) {
    const std::optional<int> jobs = parseDealNumber(text);
    return jobs && *jobs >= 1 && *jobs <= 1024 ? jobs : std::nullopt;
}

struct SolveArgs {
    std::optional<int> deal;
    std::optional<DealRange> range;
    std::optional<std::string> layout;
    std::optional<int> jobs;
    bool moves = false;
    double maxSeconds = solver::Limits().maxSeconds;
};

// One argument (and its value) into parsed; false when it is not one of the command's.
bool take(const std::vector<std::string>& args, std::size_t& i, SolveArgs& parsed) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--max-seconds" && hasValue) {
        const std::optional<double> seconds = parseSeconds(args[++i]);
        parsed.maxSeconds = seconds.value_or(0);
        return seconds.has_value();
    }
    if (arg == "--jobs" && hasValue && !parsed.jobs) {
        parsed.jobs = parseJobs(args[++i]);
        return parsed.jobs.has_value();
    }
    if (arg == "--layout" && hasValue && !parsed.layout) {
        parsed.layout = args[++i];
        return true;
    }
    if (arg == "--moves") {
        parsed.moves = true;
        return true;
    }
    if (parsed.deal || parsed.range) {
        return false;
    }
    parsed.deal = parseDealNumber(arg);
    if (!parsed.deal) {
        parsed.range = parseDealRange(arg);
    }
    return parsed.deal || parsed.range;
}

std::optional<SolveArgs> parseArgs(const std::vector<std::string>& args) {
    SolveArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!take(args, i, parsed)) {
            return std::nullopt;
        }
    }
    const int forms = (parsed.deal ? 1 : 0) + (parsed.range ? 1 : 0) + (parsed.layout ? 1 : 0);
    const bool rangeOptions = parsed.jobs || parsed.moves;
    if (forms != 1 || (rangeOptions && !parsed.range)) {
        return std::nullopt;
    }
    return parsed;
}

void printSolution(const solver::Solution& solution) {
    switch (solution.status) {
    case solver::Solution::Solved:
        for (const solver::Move& move : solution.moves) {
            std::cout << solver::notation(move) << "\n";
        }
        break;
    case solver::Solution::Unsolvable:
        std::cout << "unsolvable\n";
        break;
    case solver::Solution::Unknown:
        std::cout << "unknown\n";
        break;
    }
}

std::atomic<bool> rangeStopped{false};
volatile sig_atomic_t stoppingSignal = 0;

// Only sets the flag; the handler goes after the first signal (SA_RESETHAND), so a second one
// ends the program at once.
void stopRange(int signal) {
    stoppingSignal = signal;
    rangeStopped.store(true);
}

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = &stopRange;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

int solveRange(const SolveArgs& args, const solver::Limits& limits) {
    RangeOptions options;
    options.range = *args.range;
    options.jobs =
        args.jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    options.moves = args.moves;
    options.limits = limits;
    std::optional<ProgressBar> progress;
    if (::isatty(STDERR_FILENO)) {
        progress.emplace(std::cerr, options.range.count());
    }
    static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
    options.stop = &rangeStopped;
    catchStopSignals();
    const bool whole = RangeSolver(options).run(std::cout, progress ? &*progress : nullptr,
                                                ::isatty(STDOUT_FILENO));
    if (!whole) {
        const int signal = stoppingSignal;
        std::cerr << "tableau solve: stopped by " << (signal == SIGTERM ? "SIGTERM" : "SIGINT")
                  << "; the deals answered are printed above\n";
        return 128 + signal;
    }
    return 0;
}

} // namespace

int runSolve(const std::vector<std::string>& args) {
    const std::optional<SolveArgs> parsed = parseArgs(args);
    if (!parsed) {
        std::cerr << usage << "\n";
        return 2;
    }
    solver::Limits limits;
    limits.maxSeconds = parsed->maxSeconds;
    if (parsed->range) {
        return solveRange(*parsed, limits);
    }
    if (parsed->layout) {
        const solver::TableReading table = solver::readLayout(*parsed->layout);
        if (!table.board) {
            std::cerr << "tableau solve: not a table: " << table.error << "\n";
            return 2;
        }
        printSolution(solver::solve(*table.board, limits));
        return 0;
    }
    printSolution(solver::solve(solver::Board::fromDeal(*parsed->deal), limits));
    return 0;
}

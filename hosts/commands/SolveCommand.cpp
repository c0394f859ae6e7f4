// `tableau solve N [--max-seconds S]`: a winning list of single-card moves for deal N, one a
// line, or "unsolvable" when none exists, or "unknown" when the time or memory ran out first.
#include "hosts/commands/Commands.h"
#include "hosts/commands/DealNumber.h"

#include "tools/solver/Solver.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>

namespace {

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

struct SolveArgs {
    int deal = 0;
    double maxSeconds = 10.0;
};

std::optional<SolveArgs> parseArgs(const std::vector<std::string>& args) {
    SolveArgs parsed;
    std::optional<int> deal;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--max-seconds" && i + 1 < args.size()) {
            const std::optional<double> seconds = parseSeconds(args[++i]);
            if (!seconds) {
                return std::nullopt;
            }
            parsed.maxSeconds = *seconds;
        } else if (!deal) {
            deal = parseDealNumber(args[i]);
            if (!deal) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!deal) {
        return std::nullopt;
    }
    parsed.deal = *deal;
    return parsed;
}

} // namespace

int runSolve(const std::vector<std::string>& args) {
    const std::optional<SolveArgs> parsed = parseArgs(args);
    if (!parsed) {
        std::cerr << "usage: tableau solve N [--max-seconds S] (N a 32-bit whole number, S > 0)\n";
        return 2;
    }
    solver::Limits limits;
    limits.maxSeconds = parsed->maxSeconds;
    const solver::Solution solution = solver::solve(solver::Board::fromDeal(parsed->deal), limits);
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
    return 0;
}

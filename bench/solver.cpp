// Solving deals 1 to 1000 one after another, each under the default limits of `tableau solve`.
#include "tools/solver/Solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void SolveDealsOneToThousand(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> seconds;
        int solved = 0;
        int slowestDeal = 0;
        std::size_t mostBytes = 0;
        for (int deal = 1; deal <= 1000; ++deal) {
            const auto began = std::chrono::steady_clock::now();
            const solver::Solution solution = solver::solve(solver::Board::fromDeal(deal));
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
            solved += solution.status == solver::Solution::Solved ? 1 : 0;
            if (seconds.empty() ||
                spent.count() > *std::max_element(seconds.begin(), seconds.end())) {
                slowestDeal = deal;
            }
            seconds.push_back(spent.count());
            mostBytes = std::max(mostBytes, solution.bytes);
        }
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        double total = 0;
        for (const double s : seconds) {
            total += s;
        }
        state.counters["solved"] = solved;
        state.counters["total_s"] = total;
        state.counters["median_ms"] = 1000 * (sorted[499] + sorted[500]) / 2;
        state.counters["slowest_ms"] = 1000 * sorted.back();
        state.counters["slowest_deal"] = slowestDeal;
        state.counters["peak_MB"] = mostBytes / 1e6;
    }
}

BENCHMARK(SolveDealsOneToThousand)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

// The solver's figures: deals 1-1000 and 1-32,000 one after another on one core, a table from
// the middle of a game as the play screen saves it, and deals 1-1,000,000 on all cores (about
// five minutes: pick the others with --benchmark_filter=OneCore|MidGame). Each under the
// default limits of `tableau solve`.
#include "tools/solver/Solver.h"
#include "tools/solver/TableText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Totals of one serial run. `seconds` holds one entry a deal in deal order, `moves` sums the
// solved deals alone, and `mostBytes` is the largest figure of a single solve, solved or not.
struct DealTimes {
    std::vector<double> seconds;
    int slowestDeal = 0;
    std::size_t moves = 0;
    std::size_t solved = 0;
    std::size_t mostBytes = 0;
};

DealTimes solveOneAfterAnother(int last) {
    DealTimes times;
    // Starts below zero so that the first deal replaces it even if its measured time is 0, which
    // leaves `slowestDeal` naming a real deal.
    double slowest = -1;
    for (int deal = 1; deal <= last; ++deal) {
        // Dealing the board lies inside the timed span along with the solve, while the bookkeeping
        // below lies outside it.
        const auto began = Clock::now();
        const solver::Solution solution = solver::solve(solver::Board::fromDeal(deal));
        const std::chrono::duration<double> spent = Clock::now() - began;
        // Strictly greater, so of two deals with equal times the earlier one keeps the place.
        if (spent.count() > slowest) {
            slowest = spent.count();
            times.slowestDeal = deal;
        }
        times.seconds.push_back(spent.count());
        if (solution.status == solver::Solution::Solved) {
            ++times.solved;
            times.moves += solution.moves.size();
        }
        times.mostBytes = std::max(times.mostBytes, solution.bytes);
    }
    return times;
}

// Needs at least one timed deal, because the median and the slowest time index into the sorted
// list. The callers pass 1000 and 32,000 deals.
void report(benchmark::State& state, const DealTimes& times) {
    // Sorts a copy, since the caller's times are const and in deal order.
    std::vector<double> sorted = times.seconds;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (const double s : sorted) {
        total += s;
    }
    state.counters["solved"] = static_cast<double>(times.solved);
    state.counters["total_s"] = total;
    // For 1000 times this is index 500, the upper of the two middle values rather than their mean.
    state.counters["median_ms"] = 1000 * sorted[sorted.size() / 2];
    state.counters["slowest_ms"] = 1000 * sorted.back();
    state.counters["slowest_deal"] = times.slowestDeal;
    // Both figures count solved deals alone, so a deal given up or found unsolvable does not pull
    // the mean down.
    state.counters["mean_moves"] = static_cast<double>(times.moves) / times.solved;
    state.counters["peak_MB"] = static_cast<double>(times.mostBytes) / 1e6;
}

// Each pass overwrites the counters, so they describe the last pass; the registration below asks
// for exactly one.
void SolveOneCoreDealsOneToThousand(benchmark::State& state) {
    for (auto _ : state) {
        report(state, solveOneAfterAnother(1000));
    }
}

void SolveOneCoreDealsOneToThirtyTwoThousand(benchmark::State& state) {
    for (auto _ : state) {
        report(state, solveOneAfterAnother(32000));
    }
}

// Deal 771 after 36 of its moves, three cells taken, as the play screen writes its table.
constexpr const char* midGame =
    "0_3_1_0,2_5_1_8,3_4_1_12;2_13_1_1,0_12_1_25,2_11_1_19,0_10_1_43;0_2_1_2,1_11_1_10,1_5_1_18,"
    "3_5_1_26,0_13_1_34,1_9_1_42,3_8_1_28,2_7_1_20,0_6_1_40;2_10_1_3,3_11_1_11;0_9_1_44,2_8_1_33,"
    "0_7_1_48;2_6_1_5,1_6_1_13,3_7_1_21,0_8_1_29,3_13_1_37,1_12_1_45;3_10_1_6,2_9_1_14,3_6_1_22,"
    "0_11_1_30,1_4_1_38,0_5_1_46,2_4_1_9,3_3_1_32;1_7_1_7,3_12_1_15,3_2_1_23,1_13_1_31,3_9_1_39,"
    "1_8_1_50;1_10_1_51;2_12_1_47;@;0_4_1_35;0_1_1_4;1_1_1_36,1_2_1_17,1_3_1_16;2_1_1_27,2_2_1_24,"
    "2_3_1_49;3_1_1_41";

// Reading the layout text is inside the timed loop, so the figure covers parsing and solving
// together. A table that is not solved ends the benchmark with an error before the counter is set.
void SolveMidGameLayout(benchmark::State& state) {
    std::size_t moves = 0;
    for (auto _ : state) {
        const solver::TableReading table = solver::readLayout(midGame);
        const solver::Solution solution = solver::solve(*table.board);
        if (solution.status != solver::Solution::Solved) {
            state.SkipWithError("the table was not solved");
            return;
        }
        moves = solution.moves.size();
    }
    state.counters["moves"] = static_cast<double>(moves);
}

void SolveAllCoresDealsOneToMillion(benchmark::State& state) {
    for (auto _ : state) {
        // The shared counter deals out the work: each `next++` gives a deal number to exactly one
        // worker, so a slow deal holds up its own worker and the others carry on.
        std::atomic<int> next{1};
        std::mutex mutex;
        // Indexed by the solution's status, so the array needs a slot for each status value.
        std::size_t counts[3] = {0, 0, 0};
        std::size_t mostBytes = 0;
        const auto began = Clock::now();
        std::vector<std::jthread> workers;
        // `hardware_concurrency` may return 0 when the number is not known; the max then still
        // starts one worker.
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
            workers.emplace_back([&] {
                // Each worker takes one number past the end before it stops. With 8 workers the
                // counter finishes at 1,000,009, well inside an int.
                for (int deal = next++; deal <= 1'000'000; deal = next++) {
                    const solver::Solution solution = solver::solve(solver::Board::fromDeal(deal));
                    // Taken after the solve, so the solves run in parallel and only the two
                    // updates below wait for each other.
                    const std::lock_guard lock(mutex);
                    ++counts[solution.status];
                    mostBytes = std::max(mostBytes, solution.bytes);
                }
            });
        }
        // Destroying a `jthread` joins it, so this waits for all workers. The wall time must be
        // read after it, and the counts can then be read without the lock.
        workers.clear();
        const std::chrono::duration<double> wall = Clock::now() - began;
        state.counters["wall_s"] = wall.count();
        state.counters["solved"] = static_cast<double>(counts[solver::Solution::Solved]);
        state.counters["unsolvable"] = static_cast<double>(counts[solver::Solution::Unsolvable]);
        state.counters["unknown"] = static_cast<double>(counts[solver::Solution::Unknown]);
        state.counters["peak_MB"] = static_cast<double>(mostBytes) / 1e6;
    }
}

BENCHMARK(SolveOneCoreDealsOneToThousand)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(SolveOneCoreDealsOneToThirtyTwoThousand)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(SolveMidGameLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveAllCoresDealsOneToMillion)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

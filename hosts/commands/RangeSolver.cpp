/*
 * Solves a range of deals on several threads and prints the answers in deal order. Workers take
 * deal numbers from a shared Handout, solve them and give back finished lines; the calling thread
 * alone draws them out in order, adds them to the totals and writes to the stream. One mutex
 * guards the Handout's counters and waiting answers, and one condition variable wakes both sides.
 * A stop lowers the end of the range to the first deal not yet handed out, so run still drains
 * what was begun before it joins the workers and prints the summary.
 */
#include "hosts/commands/RangeSolver.h"

#include "hosts/commands/ProgressBar.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Workers never take a deal this far ahead of the next one to print, so the lines waiting
// behind a slow deal stay few.
constexpr std::int64_t window = 1 << 16;

// What a worker hands over for one deal. The line is already formatted, so the printing thread
// only has to write it.
struct Answer {
    solver::Solution::Status status;
    std::string line;
    double seconds;
    std::size_t bytes;
};

// Sums over the printed answers, touched only by the thread that prints, so it needs no lock.
struct Totals {
    std::int64_t counts[3] = {0, 0, 0};
    std::int64_t slowestDeal = 0;
    // Below any real duration, so the first answer is recorded as slowest even if it took 0 s.
    double slowestSeconds = -1;
    std::size_t mostBytes = 0;

    void add(std::int64_t deal, const Answer& answer) {
        // The status is the index, and summaryLine reads slots 0, 1 and 2 as solved, unsolvable
        // and unknown; the enum's values must keep that order.
        ++counts[answer.status];
        // Strictly greater, so of two equally slow deals the earlier one is named.
        if (answer.seconds > slowestSeconds) {
            slowestSeconds = answer.seconds;
            slowestDeal = deal;
        }
        mostBytes = std::max(mostBytes, answer.bytes);
    }
};

std::string answerLine(std::int64_t deal, const solver::Solution& solution, bool moves) {
    std::string line = std::to_string(deal);
    switch (solution.status) {
    case solver::Solution::Solved:
        line += " solved ";
        line += std::to_string(solution.moves.size());
        if (moves) {
            for (const solver::Move& move : solution.moves) {
                line += ' ';
                line += solver::notation(move);
            }
        }
        break;
    case solver::Solution::Unsolvable:
        line += " unsolvable";
        break;
    case solver::Solution::Unknown:
        line += " unknown";
        break;
    }
    return line;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A stopped run that printed 3 of 10 deals begins "3 of 10 deals (stopped): ". With nothing
// printed there is no slowest deal to name, so the line ends after the seconds.
std::string summaryLine(const DealRange& range, const Totals& totals, double seconds,
                        std::int64_t done) {
    std::string line =
        done == range.count()
            ? std::to_string(range.count()) + " deals: "
            : std::to_string(done) + " of " + std::to_string(range.count()) + " deals (stopped): ";
    line += std::to_string(totals.counts[0]) + " solved, " + std::to_string(totals.counts[1]) +
            " unsolvable, " + std::to_string(totals.counts[2]) + " unknown in " +
            fixed(seconds, 1) + " s";
    if (done == 0) {
        return line;
    }
    return line + "; slowest deal " + std::to_string(totals.slowestDeal) + " (" +
           fixed(totals.slowestSeconds, 3) + " s); most memory of one search " +
           fixed(static_cast<double>(totals.mostBytes) / 1e6, 1) + " MB";
}

// The deals handed out and the answers waiting to be printed in order. Once stopped, the end
// is the first deal not handed out: the deals under way are still waited for and printed.
class Handout {
public:
    // The end is one past the last deal, held in 64 bits because last + 1 would overflow an int
    // when last is its highest value.
    Handout(const DealRange& range, const std::atomic<bool>* stop)
        : next_(range.first), printed_(range.first), end_(std::int64_t{range.last} + 1),
          stop_(stop) {}

    // The next deal to solve, or none when none is left (or the run is stopped).
    std::optional<std::int64_t> take() {
        std::unique_lock lock(mutex_);
        // With a range from 1 and deal 1 still unprinted, deals 1 to 65536 go out; then next_ -
        // printed_ is 65536 and workers wait here until a deal is printed.
        changed_.wait(lock, [&] { return next_ - printed_ < window || stopped(); });
        if (stopped()) {
            // The end can only shrink, and from here next_ no longer grows, so the deals already
            // handed out are exactly those left to print.
            end_ = std::min(end_, next_);
            changed_.notify_all();
        }
        return next_ < end_ ? std::optional<std::int64_t>(next_++) : std::nullopt;
    }
    // Answers arrive in any order and wait in the map until their turn; the wake-up is for the
    // printing thread, which may be waiting for this very deal.
    void give(std::int64_t deal, Answer answer) {
        std::lock_guard lock(mutex_);
        waiting_.emplace(deal, std::move(answer));
        changed_.notify_all();
    }
    // Waits for the next deal's answer; false when all are printed. A stop (which no one
    // notifies, a signal handler cannot) is seen within a tick.
    bool nextInOrder(Answer& answer) {
        std::unique_lock lock(mutex_);
        while (true) {
            if (stopped()) {
                // Lowered here as well, since every worker may be deep in a search and none may
                // call take() for a while.
                end_ = std::min(end_, next_);
            }
            // Compared before the lookup: every deal below the end has been or will be given, so
            // waiting goes on only while an answer is still due.
            if (printed_ == end_) {
                return false;
            }
            auto found = waiting_.find(printed_);
            if (found != waiting_.end()) {
                answer = std::move(found->second);
                waiting_.erase(found);
                ++printed_;
                // Printing moves the window on, which may free workers waiting in take().
                changed_.notify_all();
                return true;
            }
            changed_.wait_for(lock, std::chrono::milliseconds(50));
        }
    }

private:
    bool stopped() const { return stop_ != nullptr && stop_->load(); }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::int64_t next_;
    std::int64_t printed_;
    std::int64_t end_;
    const std::atomic<bool>* stop_;
    std::map<std::int64_t, Answer> waiting_;
};

} // namespace

bool RangeSolver::run(std::ostream& out, ProgressBar* progress, bool clearBeforeLines) {
    const Clock::time_point began = Clock::now();
    Handout board(options_.range, options_.stop);
    // Declared after the board, so the threads are joined before the board they refer to is
    // destroyed.
    std::vector<std::jthread> workers;
    for (int i = 0; i < options_.jobs; ++i) {
        workers.emplace_back([&] {
            for (std::optional<std::int64_t> deal = board.take(); deal; deal = board.take()) {
                const Clock::time_point start = Clock::now();
                // The search runs outside the Handout's lock, so workers hold each other up only
                // while taking or giving a deal.
                const solver::Solution solution = solver::solve(
                    solver::Board::fromDeal(static_cast<int>(*deal)), options_.limits);
                const std::chrono::duration<double> spent = Clock::now() - start;
                board.give(*deal, {solution.status, answerLine(*deal, solution, options_.moves),
                                   spent.count(), solution.bytes});
            }
        });
    }
    Totals totals;
    std::int64_t done = 0;
    for (Answer answer; board.nextInOrder(answer);) {
        // Answers come in order without gaps, so the deal's number follows from how many were
        // printed before it.
        totals.add(options_.range.first + done, answer);
        if (progress && clearBeforeLines) {
            progress->clear();
        }
        out << answer.line << '\n';
        ++done;
        if (progress) {
            progress->show(done);
        }
    }
    // Joins the workers, which by now find no deal left to take.
    workers.clear();
    if (progress) {
        progress->clear();
    }
    const std::chrono::duration<double> seconds = Clock::now() - began;
    out << summaryLine(options_.range, totals, seconds.count(), done) << std::endl;
    // A stop that comes after the last deal was handed out still completes the range and returns
    // true.
    return done == options_.range.count();
}

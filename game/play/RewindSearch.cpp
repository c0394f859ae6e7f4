/*
 * Looks for the latest position that can still be won, by bisecting the game's history on a
 * detached thread. The constructor starts the thread, which runs latestWinnable without holding
 * the lock and then stores the answer in the shared state, where poll picks it up. The destructor
 * only raises the cancel flag in that state. A budget started with the search spreads the total
 * time over its questions.
 */
#include "game/play/RewindSearch.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Asks for one position within what is left of the whole time; none left is no answer.
class Budget {
public:
    Budget(const WinSearch& search, RewindSearch::Limits limits)
        : search(search), limits(limits), start(Clock::now()) {}

    WinSearch::Answer ask(const std::string& position, int& searches) const {
        double left =
            limits.secondsInAll - std::chrono::duration<double>(Clock::now() - start).count();
        // With the time used up, the remaining questions are answered at once and not counted, so
        // the halving still runs to its end, taking each remaining middle as not won.
        if (left <= 0) {
            return WinSearch::Answer::Unknown;
        }
        ++searches;
        // With 2 s a position and 4.5 s in all, two searches that use their full time leave at
        // most 0.5 s for the third.
        return search.search(position, std::min(left, limits.secondsPerPosition));
    }

private:
    const WinSearch& search;
    RewindSearch::Limits limits;
    Clock::time_point start;
};

} // namespace

RewindSearch::Result RewindSearch::latestWinnable(const std::vector<std::string>& positions,
                                                  const WinSearch& search, Limits limits,
                                                  const std::atomic<bool>& cancelled) {
    Result result;
    // No positions gives the default result, OutOfTime with 0 steps, and keeps size() - 1 below
    // from wrapping round.
    if (positions.empty()) {
        return result;
    }
    Budget budget(search, limits);
    std::size_t current = positions.size() - 1;
    if (budget.ask(positions[current], result.searches) == WinSearch::Answer::Winnable) {
        result.kind = Result::StillWinnable;
        return result;
    }
    // With a single position the dealt table is the current one, already asked above, so it is not
    // searched twice.
    WinSearch::Answer dealt = current == 0 || cancelled
                                  ? WinSearch::Answer::Lost
                                  : budget.ask(positions.front(), result.searches);
    if (dealt != WinSearch::Answer::Winnable) {
        result.kind = dealt == WinSearch::Answer::Lost ? Result::NoneWinnable : Result::OutOfTime;
        return result;
    }
    // Won from `won`, not known to be won from `notWon`.
    std::size_t won = 0;
    std::size_t notWon = current;
    // Nine positions, won = 0 and notWon = 8: if 4 is won, 6 is not and 5 is, the loop ends with
    // won = 5 and steps = 3. A cancel leaves the best position found so far.
    while (notWon - won > 1 && !cancelled) {
        std::size_t middle = won + (notWon - won) / 2;
        if (budget.ask(positions[middle], result.searches) == WinSearch::Answer::Winnable) {
            won = middle;
        } else {
            notWon = middle;
        }
    }
    result.kind = Result::Back;
    result.steps = current - won;
    return result;
}

RewindSearch::RewindSearch(std::vector<std::string> positions,
                           std::shared_ptr<const WinSearch> search, Limits limits)
    : shared(std::make_shared<Shared>()) {
    // Detached: leaving the screen must not wait for a search under way. The thread owns
    // everything it touches (its copy of the positions, the search, the shared answer).
    std::thread([shared = shared, positions = std::move(positions), search = std::move(search),
                 limits] {
        Result result = latestWinnable(positions, *search, limits, shared->cancelled);
        // Taken only after the search is over, so poll on the main thread waits for no more than
        // the copying of a result.
        std::lock_guard lock(shared->mutex);
        if (!shared->cancelled) {
            shared->result = result;
        }
    }).detach();
}

RewindSearch::~RewindSearch() {
    shared->cancelled = true;
}

std::optional<RewindSearch::Result> RewindSearch::poll() {
    std::lock_guard lock(shared->mutex);
    return shared->result;
}

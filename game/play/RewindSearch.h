#pragma once

#include "game/play/WinSearch.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The search behind the play screen's rewind: the latest of a game's positions from which a
// win still exists, on a thread of its own.
//
// The positions are the tables the game went through, the dealt one first and the current one
// last. A position reached from a lost one is lost too, so along a game the winnable ones come
// first and the lost ones after: the current table is asked first (often still winnable), then
// the dealt one, then the halves between. A position whose search runs out of time counts as
// not won, so the answer is always a table the solver won from.
class RewindSearch {
public:
    struct Limits {
        double secondsPerPosition = 2;
        double secondsInAll = 4.5;
    };
    struct Result {
        enum Kind {
            StillWinnable, // the current table can be won: nothing to take back
            Back,          // `steps` positions back a win exists
            NoneWinnable,  // not even the dealt table can be won
            OutOfTime,     // the dealt table gave no answer in time
        };
        Kind kind = OutOfTime;
        std::size_t steps = 0;
        // The positions asked of the search, for the log and the benchmark.
        int searches = 0;
    };

    // Starts the thread. The search stays shared with it, so it outlives the screen if need be.
    RewindSearch(std::vector<std::string> positions, std::shared_ptr<const WinSearch> search,
                 Limits limits);
    // Cancels: the thread stops after the position it is searching, and forgets its answer.
    ~RewindSearch();
    RewindSearch(const RewindSearch&) = delete;
    RewindSearch& operator=(const RewindSearch&) = delete;

    // The answer once the thread has one; main thread.
    std::optional<Result> poll();

    // The search itself, on the calling thread; `cancelled` is read between positions.
    static Result latestWinnable(const std::vector<std::string>& positions, const WinSearch& search,
                                 Limits limits, const std::atomic<bool>& cancelled);

private:
    struct Shared {
        std::atomic<bool> cancelled{false};
        std::mutex mutex;
        std::optional<Result> result;
    };
    std::shared_ptr<Shared> shared;
};

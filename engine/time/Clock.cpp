/*
 * Reads the standard steady and system clocks in whole milliseconds and keeps the process-wide
 * pointer that decides which clock callers get.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <utility>

namespace engine {

namespace {
Clock* installedClock = nullptr;

template <typename C> std::int64_t millisecondsOf() {
    auto since = C::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}
} // namespace

std::int64_t SystemClock::monotonicMs() const {
    return millisecondsOf<std::chrono::steady_clock>();
}

std::int64_t SystemClock::wallMs() const {
    return millisecondsOf<std::chrono::system_clock>();
}

Clock& Clock::current() {
    static SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

// The returned pointer is what the caller passes back to undo the change, so nested installs must
// be undone in reverse order.
Clock* Clock::install(Clock* clock) {
    return std::exchange(installedClock, clock);
}

} // namespace engine

/*
 * Blocks until the next frame is due and reports the seconds that passed, carrying over the time
 * the schedule counts from and the real wake-up time.
 */
#include "hosts/desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace hosts {

FramePacer::FramePacer() : FramePacer(realTime()) {}

FramePacer::FramePacer(Timing timing) : timing_(std::move(timing)) {}

FramePacer::Timing FramePacer::realTime() {
    return {[] { return Clock::now(); },
            [](Clock::time_point due) { std::this_thread::sleep_until(due); },
            {}};
}

double FramePacer::waitForNextFrame(double interval, int spacing) {
    auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    Clock::time_point now = timing_.now();
    if (!started_) {
        started_ = true;
        previous_ = now - step;
        last_ = now - step;
    }
    Clock::time_point due = last_ + spacing * step;
    // At a 10 ms step, a frame 35 ms late keeps the old schedule, and one 45 ms late is due now.
    if (now - due > 4 * step) {
        due = now;
    }
    if (spacing > 1 && waitsForEvents()) {
        timing_.waitForEventUntil(due);
        // With the last frame at 0, a 10 ms step and due at 60, an event at 4 sleeps on to 10; one
        // at 25 runs at once.
        timing_.sleepUntil(std::min(due, std::max(timing_.now(), last_ + step)));
    } else {
        timing_.sleepUntil(due);
    }
    now = timing_.now();
    double elapsed = std::chrono::duration<double>(now - previous_).count();
    previous_ = now;
    last_ = std::min(now, due);
    return std::min(elapsed, kMaxStep + (spacing - 1) * interval);
}

} // namespace hosts

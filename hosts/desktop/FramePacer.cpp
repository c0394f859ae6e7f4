#include "hosts/desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace hosts {

FramePacer::FramePacer()
    : FramePacer(Timing{[] { return Clock::now(); },
                        [](Clock::time_point due) { std::this_thread::sleep_until(due); }}) {}

FramePacer::FramePacer(Timing timing) : timing_(std::move(timing)) {}

double FramePacer::waitForNextFrame(double interval) {
    auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    Clock::time_point now = timing_.now();
    if (!started_) {
        started_ = true;
        previous_ = now - step;
        due_ = now;
    }
    if (now - due_ > 4 * step) {
        due_ = now;
    }
    timing_.sleepUntil(due_);
    now = timing_.now();
    double elapsed = std::chrono::duration<double>(now - previous_).count();
    previous_ = now;
    due_ += step;
    return std::min(elapsed, kMaxStep);
}

} // namespace hosts

#include "hosts/desktop/FramePacer.h"

#include <algorithm>
#include <thread>

namespace hosts {

double FramePacer::waitForNextFrame(double interval) {
    auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        previous_ = now - step;
        due_ = now;
    }
    if (now - due_ > 4 * step) {
        due_ = now;
    }
    std::this_thread::sleep_until(due_);
    now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - previous_).count();
    previous_ = now;
    due_ += step;
    return std::min(elapsed, kMaxStep);
}

} // namespace hosts

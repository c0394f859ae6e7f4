#pragma once

#include <chrono>
#include <functional>

namespace hosts {

// Keeps frames at a steady interval of real time. Each frame is due one interval after the
// previous one was due, so short oversleeps do not add up; after a long stall (a dragged
// window, a debugger) the schedule starts again from now instead of racing to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // Where the time comes from and how to wait for it: the steady clock and a real sleep,
    // unless a test brings its own.
    struct Timing {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    FramePacer();
    explicit FramePacer(Timing timing);

    // Sleeps until the next frame is due; returns the seconds since the previous frame, at
    // most kMaxStep (one interval for the first frame after a restart).
    double waitForNextFrame(double interval);
    // Forgets the schedule (after the program was in the background).
    void restart() { started_ = false; }

    static constexpr double kMaxStep = 0.25;

private:
    Timing timing_;
    bool started_ = false;
    Clock::time_point due_;
    Clock::time_point previous_;
};

} // namespace hosts

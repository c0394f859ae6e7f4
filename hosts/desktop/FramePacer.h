#pragma once

#include <chrono>
#include <functional>

namespace hosts {

// Keeps frames at a steady interval of real time. Each frame is due one interval (the one
// asked for now) after the previous one was due, so short oversleeps do not add up; after a
// long stall (a dragged window, a debugger) the schedule starts again from now instead of
// racing to catch up.
// A picture at rest asks for frames several intervals apart. Where the host can wait for its
// events, an event ends such a wait: the frame comes then, but never sooner than one interval
// after the last, so a stream of events (a mouse moved over the window) cannot run frames
// faster than the interval. The schedule goes on from that frame.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // Where the time comes from and how to wait for it: the steady clock and a real sleep,
    // unless a test brings its own.
    struct Timing {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
        // Waits until the time or the host's next event, whichever comes first; empty where
        // the host has no such wait.
        std::function<void(Clock::time_point)> waitForEventUntil;
    };

    FramePacer();
    explicit FramePacer(Timing timing);
    // The steady clock and a real sleep.
    static Timing realTime();

    // Waits until the next frame is due, `spacing` intervals after the last one; returns the
    // seconds since the previous frame, at most kMaxStep beyond the spacing asked for (one
    // interval for the first frame after a restart): a rest's time counts whole, a stall's
    // does not.
    double waitForNextFrame(double interval, int spacing = 1);
    bool waitsForEvents() const { return static_cast<bool>(timing_.waitForEventUntil); }
    // Forgets the schedule (after the program was in the background).
    void restart() { started_ = false; }

    static constexpr double kMaxStep = 0.25;

private:
    Timing timing_;
    bool started_ = false;
    // When the last frame was due, or began if that was earlier.
    Clock::time_point last_;
    Clock::time_point previous_;
};

} // namespace hosts

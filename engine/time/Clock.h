#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// The one clock the program reads. Hosts install a real one; headless runs a virtual one that
// the frames advance, so double taps and flicks are deterministic.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from an arbitrary start, never going back.
    virtual std::int64_t monotonicMs() const = 0;
    // Milliseconds since the Unix epoch.
    virtual std::int64_t wallMs() const = 0;

    // The installed clock; a system clock until another is installed.
    static Clock& current();
    // Installs `clock` (borrowed; nullptr restores the system clock) and returns the one it
    // replaces (nullptr for the system clock).
    static Clock* install(Clock* clock);
};

class SystemClock : public Clock {
public:
    std::int64_t monotonicMs() const override;
    std::int64_t wallMs() const override;
};

// Starts at the given times and moves only when told to.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::int64_t wallStartMs = 1767225600000LL) : wallStart_(wallStartMs) {}
    std::int64_t monotonicMs() const override { return elapsedMicros() / 1000; }
    std::int64_t wallMs() const override { return wallStart_ + elapsedMicros() / 1000; }
    // The total is kept in seconds: rounding each 1/60 s frame to a microsecond would gain
    // 72 ms an hour.
    void advanceSeconds(double seconds) { elapsedSeconds_ += seconds; }

private:
    std::int64_t elapsedMicros() const { return std::llround(elapsedSeconds_ * 1e6); }

    std::int64_t wallStart_;
    double elapsedSeconds_ = 0;
};

// Installs a clock for the life of this object (tests, the script host).
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) : previous_(Clock::install(&clock)) {}
    ~ScopedClock() { Clock::install(previous_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

} // namespace engine

#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>

// A one-line bar of deals done, the rate and the time left, redrawn in place at most ten times
// a second; cleared at the end so that the lines printed meanwhile stay as they were.
class ProgressBar {
public:
    ProgressBar(std::ostream& out, std::int64_t total);

    void show(std::int64_t done);
    // Takes the bar off its line, so that a line printed on the same terminal starts clean; the
    // next show() draws it again.
    void clear();

private:
    using Clock = std::chrono::steady_clock;

    std::ostream& out_;
    std::int64_t total_;
    Clock::time_point began_;
    Clock::time_point shown_;
    bool visible_ = false;
};

/*
 * Draws progress over a single terminal line by returning to its start and rewriting it. show
 * works out the bar, rate and time left from the start time, and clear erases the line only if one
 * is drawn.
 */
#include "hosts/commands/ProgressBar.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace {

constexpr int width = 30;
constexpr std::chrono::milliseconds interval(100);

std::string duration(double seconds) {
    // Rounds to whole seconds before splitting, so 59.6 gives "1m 00s" and not "0m 60s".
    const long whole = static_cast<long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ldm %02lds", whole / 60, whole % 60);
    return text;
}

} // namespace

// Setting the last drawing one interval back lets the very first show() draw at once.
ProgressBar::ProgressBar(std::ostream& out, std::int64_t total)
    : out_(out), total_(total), began_(Clock::now()), shown_(began_ - interval) {}

void ProgressBar::show(std::int64_t done) {
    const Clock::time_point now = Clock::now();
    // The final count is drawn however soon it comes.
    if (done < total_ && now - shown_ < interval) {
        return;
    }
    shown_ = now;
    const double seconds = std::chrono::duration<double>(now - began_).count();
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    // Whole-number division rounds down: 50 of 200 deals fill 30 * 50 / 200 = 7 places. The total
    // must not be zero.
    const int filled = static_cast<int>(width * done / total_);
    std::string line = "\r[" + std::string(filled, '#') + std::string(width - filled, '.') + "] " +
                       std::to_string(done) + "/" + std::to_string(total_) + " deals, " +
                       std::to_string(static_cast<long>(rate)) + "/s";
    if (rate > 0) {
        line += ", " + duration(static_cast<double>(total_ - done) / rate) + " left";
    }
    // The erase sequence removes the tail of a longer line drawn before.
    out_ << line << "\x1b[K" << std::flush;
    visible_ = true;
}

void ProgressBar::clear() {
    if (!visible_) {
        return;
    }
    out_ << "\r\x1b[K" << std::flush;
    visible_ = false;
}

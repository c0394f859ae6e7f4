#include "hosts/desktop/FrameSpacing.h"

#include <algorithm>
#include <cmath>

namespace hosts {

namespace {
constexpr int kFramesBeforeRest = 2;
constexpr int kRestFrameSpacing = 3;
constexpr int kRestFrameSpacingWaitingForEvents = 6;
constexpr double kLongestRest = 1.0;
// The pacer counts a rest from when the last frame was due, which may be an oversleep before
// the Director's time of it: without this, a frame could come just short of the due time and
// need another one an interval later.
constexpr double kPastDue = 0.001;
} // namespace

int frameSpacing(const FrameSpacingInputs& now) {
    const bool atRest = now.unchangedFrames >= kFramesBeforeRest;
    if (!now.waitsForEvents || now.interval <= 0) {
        return atRest ? kRestFrameSpacing : 1;
    }
    if (now.secondsUntilDue > now.interval) {
        const double rest = std::min(now.secondsUntilDue, kLongestRest) + kPastDue;
        return static_cast<int>(std::ceil(rest / now.interval));
    }
    return atRest && now.secondsUntilDue <= 0 ? kRestFrameSpacingWaitingForEvents : 1;
}

} // namespace hosts

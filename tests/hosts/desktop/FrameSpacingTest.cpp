#include "hosts/desktop/FrameSpacing.h"

#include <gtest/gtest.h>

#include <limits>

namespace hosts {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kInterval = 1.0 / 60;

struct SpacingCase {
    const char* name;
    FrameSpacingInputs now;
    int spacing;
};

void PrintTo(const SpacingCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameSpacingChoice : public testing::TestWithParam<SpacingCase> {};

TEST_P(FrameSpacingChoice, RestsAsLongAsNothingIsDue) {
    EXPECT_EQ(frameSpacing(GetParam().now), GetParam().spacing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameSpacingChoice,
    testing::Values(
        SpacingCase{"changing", {kInterval, 0, 0, true}, 1},
        SpacingCase{"onceUnchanged", {kInterval, 0, 1, true}, 1},
        // The Director cannot say (an action, a timer of every frame): a fixed rest.
        SpacingCase{"atRestDueUnknown", {kInterval, 0, 2, true}, 6},
        // Without a wait that ends on input, input would wait out a long rest.
        SpacingCase{"atRestPolling", {kInterval, 0.5, 2, false}, 3},
        SpacingCase{"changingPolling", {kInterval, 0.5, 0, false}, 1},
        // Known: the frame comes just after the due time, from the first frame that knows it.
        SpacingCase{"dueInHalfASecond", {kInterval, 0.5, 0, true}, 31},
        SpacingCase{"dueOnAFrame", {kInterval, 10 * kInterval, 3, true}, 11},
        SpacingCase{"dueAfterAFewFrames", {kInterval, 2.5 * kInterval, 0, true}, 3},
        // Due within the interval: the next frame as usual.
        SpacingCase{"dueWithinTheInterval", {kInterval, kInterval / 2, 5, true}, 1},
        // Nothing due at all, or much later: a second at most.
        SpacingCase{"nothingDue", {kInterval, kNever, 0, true}, 61},
        SpacingCase{"dueInAMinute", {kInterval, 60, 4, true}, 61},
        SpacingCase{"slowerFrames", {0.1, 0.35, 2, true}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hosts

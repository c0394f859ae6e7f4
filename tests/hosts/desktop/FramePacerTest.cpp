#include "hosts/desktop/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace hosts {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

// A clock that moves only when the program works or sleeps; each real sleep overshoots by
// `oversleep`, as a system's sleeps do.
struct FakeTime {
    Clock::time_point now{};
    milliseconds oversleep{0};

    FramePacer::Timing timing() {
        return {[this] { return now; },
                [this](Clock::time_point due) {
                    if (due > now) {
                        now = due + oversleep;
                    }
                }};
    }
    long nowMs() const {
        return static_cast<long>(
            std::chrono::duration_cast<milliseconds>(now.time_since_epoch()).count());
    }
};

struct PacingCase {
    const char* name;
    int oversleepMs;
    std::vector<int> workMs; // the time each frame's work takes, before the next wait
    std::vector<long> wakeMs;
    std::vector<int> stepMs; // what each wait returns
};

void PrintTo(const PacingCase& c, std::ostream* os) {
    *os << c.name;
}

class FramePacing : public testing::TestWithParam<PacingCase> {};

// Frames every 10 ms.
TEST_P(FramePacing, FramesFollowTheScheduleAndReportTheTimeBetweenThem) {
    const PacingCase& c = GetParam();
    FakeTime time;
    time.oversleep = milliseconds(c.oversleepMs);
    FramePacer pacer(time.timing());
    std::vector<long> wakes;
    std::vector<int> steps;
    for (int work : c.workMs) {
        double step = pacer.waitForNextFrame(0.010);
        wakes.push_back(time.nowMs());
        steps.push_back(static_cast<int>(std::lround(step * 1000)));
        time.now += milliseconds(work);
    }
    EXPECT_EQ(wakes, c.wakeMs);
    EXPECT_EQ(steps, c.stepMs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FramePacing,
    testing::Values(
        // The first frame counts as one interval.
        PacingCase{"steady", 0, {2, 2, 2, 2}, {0, 10, 20, 30}, {10, 10, 10, 10}},
        // Each sleep overshoots, but the next frame stays due on the grid: no drift.
        PacingCase{"oversleepsDoNotAddUp", 1, {0, 0, 0, 0}, {0, 11, 21, 31}, {10, 11, 10, 10}},
        // A frame a little late is caught up by the next ones.
        PacingCase{"slowFrameCaughtUp", 0, {25, 0, 0, 0}, {0, 25, 25, 30}, {10, 25, 0, 5}},
        // After a long stall the schedule starts again from now instead of racing.
        PacingCase{"stallRestartsTheSchedule", 0, {100, 0, 0}, {0, 100, 110}, {10, 100, 10}},
        // The program never advances more than a quarter of a second in one frame.
        PacingCase{"longStallIsCapped", 0, {2000, 0}, {0, 2000}, {10, 250}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacer, RestartMakesTheNextFrameOneIntervalAfterABreak) {
    FakeTime time;
    FramePacer pacer(time.timing());
    pacer.waitForNextFrame(0.010);
    time.now += milliseconds(5000); // in the background
    pacer.restart();
    EXPECT_DOUBLE_EQ(pacer.waitForNextFrame(0.010), 0.010);
    EXPECT_EQ(time.nowMs(), 5000);
    pacer.waitForNextFrame(0.010);
    EXPECT_EQ(time.nowMs(), 5010);
}

} // namespace
} // namespace hosts

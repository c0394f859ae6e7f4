#include "hosts/desktop/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace hosts {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

// A clock that moves only when the program works or sleeps; each real sleep overshoots by
// `oversleep`, as a system's sleeps do. With `events`, the host can also wait for an event,
// which ends at the first one to come.
struct FakeTime {
    Clock::time_point now{};
    milliseconds oversleep{0};
    std::vector<Clock::time_point> events;

    void sleepUntil(Clock::time_point due) {
        if (due > now) {
            now = due + oversleep;
        }
    }
    FramePacer::Timing timing() {
        FramePacer::Timing t{
            [this] { return now; }, [this](Clock::time_point due) { sleepUntil(due); }, {}};
        if (!events.empty()) {
            t.waitForEventUntil = [this](Clock::time_point due) {
                for (Clock::time_point event : events) {
                    if (event > now && event < due) {
                        now = event;
                        return;
                    }
                }
                sleepUntil(due);
            };
        }
        return t;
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

// The clocks of a resting program must not lose the rest, however long; a stall beyond the
// rest asked for still counts only a quarter of a second.
TEST(FramePacer, ARestCountsWholeAndAStallBeyondItDoesNot) {
    FakeTime time;
    FramePacer pacer(time.timing());
    pacer.waitForNextFrame(0.010);
    EXPECT_DOUBLE_EQ(pacer.waitForNextFrame(0.010, 60), 0.600);
    time.now += milliseconds(3000);
    EXPECT_DOUBLE_EQ(pacer.waitForNextFrame(0.010, 60), 0.840);
}

struct SpacingCase {
    const char* name;
    std::vector<int> eventsMs;
    std::vector<int> spacings; // each wait's, in intervals of 10 ms
    std::vector<long> wakeMs;
};

void PrintTo(const SpacingCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameSpacing : public testing::TestWithParam<SpacingCase> {};

TEST_P(FrameSpacing, EventsEndARestButNeverComeFasterThanTheInterval) {
    const SpacingCase& c = GetParam();
    FakeTime time;
    for (int ms : c.eventsMs) {
        time.events.push_back(Clock::time_point{} + milliseconds(ms));
    }
    FramePacer pacer(time.timing());
    EXPECT_EQ(pacer.waitsForEvents(), !c.eventsMs.empty());
    std::vector<long> wakes;
    for (int spacing : c.spacings) {
        pacer.waitForNextFrame(0.010, spacing);
        wakes.push_back(time.nowMs());
    }
    EXPECT_EQ(wakes, c.wakeMs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameSpacing,
    testing::Values(
        // Without a wait for events, a rest only spaces the frames out.
        SpacingCase{"restWithoutEvents", {}, {1, 3, 3, 1}, {0, 30, 60, 70}},
        // An event during a rest brings the frame forward; the next ones follow from it.
        SpacingCase{"eventEndsTheRest", {45}, {1, 6, 1, 1}, {0, 45, 55, 65}},
        // An event just after a frame waits for the interval to pass.
        SpacingCase{"eventSoonAfterAFrame", {3}, {1, 6, 6}, {0, 10, 70}},
        // Events mean nothing while frames run at the interval.
        SpacingCase{"eventsWhileMoving", {5, 15}, {1, 1, 1}, {0, 10, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace hosts

/*
 * Checks that a scoped clock replaces the current one only for its lifetime, and that virtual time
 * adds up exactly over many small steps.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Clock, ScopedClockInstallsAndRestores) {
    std::int64_t before = Clock::current().wallMs();
    {
        VirtualClock virtualClock(1000);
        // Declared after the clock it installs, so it is destroyed first and the current clock is
        // put back before virtualClock goes.
        ScopedClock installed(virtualClock);
        EXPECT_EQ(&Clock::current(), &virtualClock);
        EXPECT_EQ(Clock::current().wallMs(), 1000);
        EXPECT_EQ(Clock::current().monotonicMs(), 0);
    }
    EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::current()), nullptr);
    EXPECT_GE(Clock::current().wallMs(), before);
}

TEST(Clock, NestedScopedClocksRestoreTheOuterOne) {
    VirtualClock outer(1000);
    VirtualClock inner(2000);
    ScopedClock outerInstalled(outer);
    {
        ScopedClock innerInstalled(inner);
        EXPECT_EQ(&Clock::current(), &inner);
    }
    EXPECT_EQ(&Clock::current(), &outer);
}

// A frame is 16.67 ms. Dropping the fraction each time would give 600*16 = 9600 instead of 10000,
// so it has to be carried over.
TEST(Clock, VirtualClockAddsFramesWithoutGainingOrLosingTime) {
    VirtualClock clock;
    for (int i = 0; i < 600; ++i) {
        clock.advanceSeconds(1.0 / 60);
    }
    EXPECT_EQ(clock.monotonicMs(), 10000);
    EXPECT_EQ(clock.wallMs(), 1767225600000LL + 10000);
    for (int i = 600; i < 60 * 3600; ++i) {
        clock.advanceSeconds(1.0 / 60);
    }
    EXPECT_EQ(clock.monotonicMs(), 3600 * 1000) << "an hour of frames";
}

TEST(Clock, SystemClockNeverGoesBackAndKnowsTheDate) {
    SystemClock clock;
    std::int64_t a = clock.monotonicMs();
    std::int64_t b = clock.monotonicMs();
    // Equality is allowed because both readings can fall within the same millisecond.
    EXPECT_LE(a, b);
    EXPECT_GT(clock.wallMs(), 1600000000000LL); // after September 2020
}

} // namespace
} // namespace engine

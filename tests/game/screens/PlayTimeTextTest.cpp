/*
 * Checks playTimeText against a table of millisecond counts and expected texts. Part seconds are
 * cut off, not rounded (9,999 ms gives 00:09), the hours field appears from 3,600,000 ms on, and a
 * negative time reads as zero.
 */
#include "game/screens/PlayTimeText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct TimeCase {
    std::int64_t milliseconds;
    const char* text;
};

TEST(PlayTimeText, MinutesAndSecondsWithHoursInFrontFromOneHourOn) {
    const TimeCase cases[] = {
        {0, "00:00"},
        {999, "00:00"},
        {9'999, "00:09"},
        {10'000, "00:10"},
        {59'999, "00:59"},
        {60'000, "01:00"},
        {425'000, "07:05"},
        {3'599'999, "59:59"},
        {3'600'000, "01:00:00"},
        {3'723'000, "01:02:03"},
        {36'000'000, "10:00:00"},
        // Days of play stay exact: the hours simply grow.
        {360'000'000, "100:00:00"},
        {-5'000, "00:00"},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(playTimeText(c.milliseconds), c.text) << c.milliseconds << " ms";
    }
}

} // namespace

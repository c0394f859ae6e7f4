/*
 * Checks the win-rate and best-time texts against fixed values, without a screen or a store.
 */
#include "game/screens/MenuStatisticsText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct RateCase {
    int won;
    int played;
    std::string text;
};

TEST(MenuStatisticsText, TheWinRateIsWholePerCentWithoutRoundingOrOverflow) {
    // The fraction is cut: 2 of 3 is 66.67 and gives 66%. For 29 of 100, multiplying 0.29 by 100
    // in floating point falls just short of 29 and would be cut to 28. No games played gives 0%,
    // not a division by zero.
    const RateCase cases[] = {
        {2, 3, "66%"},
        {1, 3, "33%"},
        {53, 100, "53%"},
        {29, 100, "29%"},
        {0, 0, "0%"},
        {0, 5, "0%"},
        {3, 0, "0%"},
        {7, 7, "100%"},
        // won * 100 needs more than 32 bits here.
        {INT_MAX, INT_MAX, "100%"},
        {INT_MAX / 2, INT_MAX, "49%"},
        {-4, 10, "0%"},
    };
    for (const RateCase& c : cases) {
        EXPECT_EQ(menu_statistics::winRateText(c.won, c.played), c.text)
            << c.won << " of " << c.played;
    }
}

TEST(MenuStatisticsText, TheBestTimeIsMinutesAndSecondsThenHoursAndEmptyWhenNone) {
    // Zero and below mean no record, while 999 ms is one and shows 00:00.
    const std::pair<int, std::string> cases[] = {
        {0, ""},
        {-5, ""},
        {999, "00:00"},
        {59'999, "00:59"},
        {60'000, "01:00"},
        {3'599'999, "59:59"},
        {3'600'000, "01:00:00"},
        {3'725'000, "01:02:05"},
    };
    for (const auto& [ms, text] : cases) {
        EXPECT_EQ(menu_statistics::bestTimeText(ms), text) << ms << " ms";
    }
}

} // namespace

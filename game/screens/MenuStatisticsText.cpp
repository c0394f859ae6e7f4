/*
 * Stateless conversions from stored numbers to display strings; times are passed on to
 * playTimeText.
 */
#include "game/screens/MenuStatisticsText.h"

#include "game/screens/PlayTimeText.h"

#include <cstdint>

namespace menu_statistics {

std::string winRateText(int won, int played) {
    if (won <= 0 || played <= 0) {
        return "0%";
    }
    // Integer division drops the fraction: 2 won of 3 is 200 / 3, shown as 66%.
    std::int64_t rate = static_cast<std::int64_t>(won) * 100 / played;
    return std::to_string(rate) + "%";
}

std::string bestTimeText(int milliseconds) {
    return milliseconds > 0 ? playTimeText(milliseconds) : std::string();
}

std::string countText(int value, bool emptyWhenZero) {
    return value == 0 && emptyWhenZero ? std::string() : std::to_string(value);
}

} // namespace menu_statistics

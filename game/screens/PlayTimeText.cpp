/*
 * Splits a time into clock fields by whole division, dropping any part of a second: 3725999 ms
 * gives 3725 s, which reads 01:02:05.
 */
#include "game/screens/PlayTimeText.h"

#include <algorithm>

namespace {
std::string twoDigits(std::int64_t field) {
    std::string digits = std::to_string(field);
    return field <= 9 ? "0" + digits : digits;
}
} // namespace

std::string playTimeText(std::int64_t milliseconds) {
    std::int64_t total = std::max<std::int64_t>(milliseconds, 0) / 1000;
    std::int64_t hours = total / 3600;
    std::string text = twoDigits((total / 60) % 60) + ":" + twoDigits(total % 60);
    return hours > 0 ? twoDigits(hours) + ":" + text : text;
}

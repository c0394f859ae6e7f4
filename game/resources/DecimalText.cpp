/*
 * Parses a leading decimal integer by hand, so that text after the digits is ignored and overflow
 * is caught.
 */
#include "game/resources/DecimalText.h"

#include <cctype>
#include <climits>
#include <cstdint>

std::optional<int> readDecimalPrefix(std::string_view text) {
    std::size_t i = 0;
    // The cast matters: a negative char passed to isspace or isdigit is undefined behaviour.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulated as a magnitude; one past INT_MAX is still allowed for the most negative int.
    const std::int64_t maxMagnitude = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t magnitude = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checked after each digit, so the 64-bit magnitude can't overflow however long the text
        // is: "2147483648" gives nothing, while "-2147483648" is still read.
        if (magnitude > maxMagnitude) {
            return std::nullopt;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

/*
 * Reads a number strictly with std::from_chars, then narrows it to the deals the game plays.
 */
#include "hosts/commands/DealNumber.h"

#include <charconv>

std::optional<int> parseDealNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A stop before the end means trailing characters: "12x" is refused, not read as 12.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> parsePlayableDeal(const std::string& text) {
    std::optional<int> deal = parseDealNumber(text);
    if (!deal || *deal < 1 || *deal > dealNumbers::highest) {
        return std::nullopt;
    }
    return deal;
}

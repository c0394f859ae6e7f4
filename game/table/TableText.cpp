/*
 * Small text helpers for the layout and the snapshot: splitting at a separator, and strict reading
 * of the move counter and the clock, which give nothing instead of a partial value.
 */
#include "game/table/TableText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace table {

std::vector<std::string> splitText(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    // The equals sign yields the last empty piece: for "a;" the second round starts at 2, the
    // text's size, and adds "".
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

std::optional<int> readMoveCount(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> readElapsedTime(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an older error would otherwise
    // refuse a good number.
    errno = 0;
    double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::string elapsedTimeText(double ms) {
    std::ostringstream text;
    // The default precision rounds, so 1234567 ms reads back as 1234570.
    text << ms;
    return text.str();
}

} // namespace table

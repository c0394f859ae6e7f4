#include "hosts/commands/DealRange.h"

#include "hosts/commands/DealNumber.h"

std::optional<DealRange> parseDealRange(const std::string& text) {
    // The dash between the numbers is the first one after the first character, which may be
    // the first number's minus sign.
    const std::size_t dash = text.find('-', 1);
    if (text.empty() || dash == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<int> first = parseDealNumber(text.substr(0, dash));
    const std::optional<int> last = parseDealNumber(text.substr(dash + 1));
    if (!first || !last || *first > *last) {
        return std::nullopt;
    }
    return DealRange{*first, *last};
}

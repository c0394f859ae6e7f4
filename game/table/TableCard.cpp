/*
 * Writes a card as four numbers joined by a separator and reads it back, and gives the short name
 * used in messages. Reading splits the text, then holds each field to its own range, so a card
 * that comes out of read can be used as an index into tables of suits, ranks and deal places.
 */
#include "game/table/TableCard.h"

#include "game/table/TableText.h"

#include <charconv>
#include <vector>

namespace table {

namespace {

constexpr char fieldSeparator = '_';

// Plain decimal digits only: no sign, no space, nothing after them.
std::optional<int> readNumber(const std::string& text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars itself accepts a minus sign, so "-0" would pass as 0 without the check on the
    // first character.
    if (text.empty() || text[0] == '-' || error != std::errc() || stop != end || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string TableCard::text() const {
    return std::to_string(suit) + fieldSeparator + std::to_string(value) + fieldSeparator +
           (shown ? "1" : "0") + fieldSeparator + std::to_string(index);
}

std::string TableCard::name() const {
    static constexpr char ranks[] = "A23456789TJQK";
    static constexpr char suits[] = "HSCD";
    // Needs a value of 1 to 13 and a suit of 0 to 3: value 11 of suit 1 picks ranks[10] and
    // suits[1], "JS".
    return {ranks[value - 1], suits[suit]};
}

std::optional<TableCard> TableCard::read(const std::string& text) {
    const std::vector<std::string> fields = splitText(text, fieldSeparator);
    if (fields.size() != 4) {
        return std::nullopt;
    }
    const std::optional<int> suit = readNumber(fields[0], 0, 3);
    const std::optional<int> value = readNumber(fields[1], 1, 13);
    const std::optional<int> shown = readNumber(fields[2], 0, 1);
    const std::optional<int> index = readNumber(fields[3], 0, 51);
    if (!suit || !value || !shown || !index) {
        return std::nullopt;
    }
    return TableCard{*suit, *value, *shown == 1, *index};
}

} // namespace table

#pragma once

#include <optional>
#include <string>

namespace table {

// One card as the table text writes it: "suit_value_shown_index" (suit 0 heart, 1 spade,
// 2 club, 3 diamond; value 1 ace to 13 king; shown 0 or 1; index 0 to 51, its place in the deal).
struct TableCard {
    int suit = 0;
    int value = 1;
    bool shown = true;
    int index = 0;

    bool operator==(const TableCard&) const = default;

    std::string text() const;
    // "JS", "TD", "AH": rank letter or digit, then suit letter; for a card of the deck.
    std::string name() const;
    // Plain decimal fields in those ranges only; anything else is no card.
    static std::optional<TableCard> read(const std::string& text);
};

} // namespace table

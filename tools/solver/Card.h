#pragma once

#include <cstdint>
#include <string>

namespace solver {

// A card is its deal number 0..51: suit card % 4 (0 heart, 1 spade, 2 club, 3 diamond), value
// card / 4 + 1. noCard marks an empty cell.
using Card = std::uint8_t;
inline constexpr Card noCard = 0xFF;

constexpr int suitOf(Card card) {
    return card % 4;
}
constexpr int valueOf(Card card) {
    return card / 4 + 1;
}
constexpr bool isRed(Card card) {
    return suitOf(card) == 0 || suitOf(card) == 3;
}
constexpr Card makeCard(int value, int suit) {
    return static_cast<Card>((value - 1) * 4 + suit);
}
// card may lie on base in a column: one lower and the other colour.
constexpr bool fitsOnColumn(Card base, Card card) {
    return valueOf(base) == valueOf(card) + 1 && isRed(base) != isRed(card);
}

// "JS", "TD", "AH": rank letter or digit, then suit letter.
std::string cardName(Card card);

} // namespace solver

#pragma once

#include "game/table/Suits.h"

#include <array>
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
    return isRedSuit(suitOf(card));
}
constexpr Card makeCard(int value, int suit) {
    return static_cast<Card>((value - 1) * 4 + suit);
}
// For each card, the cards that may lie on it in a column as bits: one lower and the other
// colour. The search asks this for nearly every card it looks at.
inline constexpr std::array<std::uint64_t, 52> fittingOnto = [] {
    std::array<std::uint64_t, 52> masks{};
    for (int base = 0; base < 52; ++base) {
        for (int card = 0; card < 52; ++card) {
            const Card b = static_cast<Card>(base);
            const Card c = static_cast<Card>(card);
            if (valueOf(b) == valueOf(c) + 1 && isRed(b) != isRed(c)) {
                masks[base] |= std::uint64_t{1} << card;
            }
        }
    }
    return masks;
}();

// card may lie on base in a column; both are cards of the deck.
constexpr bool fitsOnColumn(Card base, Card card) {
    return (fittingOnto[base] >> card) & 1;
}

// "JS", "TD", "AH": rank letter or digit, then suit letter.
std::string cardName(Card card);

} // namespace solver

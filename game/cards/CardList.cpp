/*
 * Finds cards by pointer and not by face, so two cards that look alike remain separate entries.
 */
#include "game/cards/CardList.h"

#include "game/cards/PokerCard.h"

#include <algorithm>

bool CardList::contains(const PokerCard* card) const {
    return std::any_of(cards.begin(), cards.end(), [card](const auto& c) { return c == card; });
}

void CardList::remove(const PokerCard* card) {
    auto found =
        std::find_if(cards.begin(), cards.end(), [card](const auto& c) { return c == card; });
    if (found != cards.end()) {
        // Erasing also drops the list's reference on the card.
        cards.erase(found);
    }
}

/*
 * Copies the screen's cards into plain table values, keeping their order within the region; later
 * changes to the cards don't reach the copies.
 */
#include "game/play/TableOfRegions.h"

table::TableCard tableCardOf(const PokerCard& card) {
    return {card.getcardSuit(), card.getcardValue(), card.getisShow(), card.getiIndex()};
}

table::Region regionOf(const DrawableRegion& region) {
    table::Region cards;
    cards.reserve(region.getcardList()->count());
    for (const auto& card : *region.getcardList()) {
        cards.push_back(tableCardOf(*card));
    }
    return cards;
}

#pragma once

#include "game/table/Table.h"

#include <string>

namespace tablefixture {

// "7S" and the like: a shown card whose index is its number in the deck, so a fixture's cards
// never share an index.
inline table::TableCard card(const std::string& name) {
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "HSCD";
    const int value = static_cast<int>(ranks.find(name[0])) + 1;
    const int suit = static_cast<int>(suits.find(name[1]));
    return {suit, value, true, (value - 1) * 4 + suit};
}

inline table::Region region(std::initializer_list<const char*> names) {
    table::Region cards;
    for (const char* name : names) {
        cards.push_back(card(name));
    }
    return cards;
}

// Every column and cell taken by one card, twos, fours and sixes, the foundations empty: no
// place is free and no card fits onto another.
inline table::Table fullTable() {
    table::Table t;
    const char* columnCards[] = {"2H", "2S", "2C", "2D", "4H", "4S", "4C", "4D"};
    const char* cellCards[] = {"6H", "6S", "6C", "6D"};
    for (int i = 0; i < table::columnCount; ++i) {
        t.columns[static_cast<std::size_t>(i)] = region({columnCards[i]});
    }
    for (int i = 0; i < table::cellCount; ++i) {
        t.cells[static_cast<std::size_t>(i)] = region({cellCards[i]});
    }
    return t;
}

} // namespace tablefixture

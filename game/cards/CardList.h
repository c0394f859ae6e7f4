#pragma once

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"

#include <cstddef>
#include <vector>

class PokerCard;

// An ordered list of cards that holds a reference on each member. Regions, operations and
// hints share cards through such lists; the cards themselves are never copied.
class CardList : public engine::RefCounted {
public:
    CardList() = default;
    CardList(const CardList& other) : engine::RefCounted(), cards(other.cards) {}

    std::size_t count() const { return cards.size(); }
    bool empty() const { return cards.empty(); }
    PokerCard* at(std::size_t index) const { return cards.at(index).get(); }
    PokerCard* first() const { return cards.empty() ? nullptr : cards.front().get(); }
    PokerCard* last() const { return cards.empty() ? nullptr : cards.back().get(); }
    bool contains(const PokerCard* card) const;

    void add(PokerCard* card) { cards.emplace_back(card); }
    void insertFront(PokerCard* card) { cards.emplace(cards.begin(), card); }
    // Removes the first entry of the card; nothing when it is not in the list.
    void remove(const PokerCard* card);
    void removeAll() { cards.clear(); }

    auto begin() const { return cards.begin(); }
    auto end() const { return cards.end(); }

private:
    std::vector<engine::RefPtr<PokerCard>> cards;
};

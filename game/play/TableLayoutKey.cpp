/*
 * Flattens the table into a list of 64-bit words, so that comparing two layouts is comparing two
 * vectors. take starts the list afresh with the window's size and then appends each region in the
 * order given; both sides of a comparison must therefore pass the regions in the same order.
 */
#include "game/play/TableLayoutKey.h"

#include "game/cards/DrawableRegion.h"
#include "game/cards/VerticalRegion.h"

#include <cstdint>
#include <cstring>

void TableLayoutKey::take(engine::Size window, const std::vector<DrawableRegion*>& regions,
                          const engine::Node* layer) {
    words_.clear();
    add(window.width);
    add(window.height);
    for (const DrawableRegion* region : regions) {
        addRegion(*region, layer);
    }
}

// Bit for bit, so that a float layout that drifts by its last bit counts as a change. A copy
// rather than std::bit_cast, which the web build's C++ library lacks.
void TableLayoutKey::add(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    words_.push_back(bits);
}

// The address stands for the object's identity, so another card in the same place changes the key.
void TableLayoutKey::add(const void* pointer) {
    words_.push_back(reinterpret_cast<std::uintptr_t>(pointer));
}

void TableLayoutKey::addRegion(const DrawableRegion& region, const engine::Node* layer) {
    add(&region);
    add(region.getbasePosition().x);
    add(region.getbasePosition().y);
    add(static_cast<std::int64_t>(region.getminBottom()));
    if (const auto* column = dynamic_cast<const VerticalRegion*>(&region)) {
        add(column->getnotShowSpace());
        add(column->getdescendingShowSpace());
    }
    const CardList& cards = *region.getcardList();
    // The count marks where a region's cards end, so the card words that follow can vary in
    // number.
    add(static_cast<std::int64_t>(cards.count()));
    for (const auto& card : cards) {
        add(card.get());
        add(static_cast<std::int64_t>(card->getisShow()));
        add(static_cast<std::int64_t>(card->gettexType()));
        add(card->gettargetPosition().x);
        add(card->gettargetPosition().y);
        const engine::Node* sprite = card->getcardSprite();
        // A sprite that is missing or hangs under another node gives 0 here, so moving it onto the
        // layer changes the key even when its target stays the same.
        add(static_cast<std::int64_t>(sprite && sprite->parent() == layer));
        add(static_cast<std::int64_t>(sprite ? sprite->zOrder() : 0));
    }
}

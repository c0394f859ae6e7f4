// The card and region text forms on any text, against the 52 cards of a dealt table. The first
// byte picks the kind of region (column, cell, foundation); the rest is the text.
// Invariants: a card matches a text when its pieces name its suit, value and index; each
// card's own text matches that card and no other; a text matches at most one
// card, and setting a card from any text never changes which card it is; a region loaded from
// any text holds only cards of the table, each once, in the order the text names them, and its
// own text loads back to the same region.
#include "DealtTable.h"

#include "game/cards/PWKBuildRegion.h"
#include "game/cards/PWKStackRegion.h"
#include "game/cards/PWKTransRegion.h"
#include "game/resources/DecimalText.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace {

engine::RefPtr<DrawableRegion> region(std::uint8_t kind) {
    switch (kind % 3) {
    case 0:
        return engine::makeRef<PWKBuildRegion>(nullptr, 1, 0, 40, 40, 60, 0, 0);
    case 1:
        return engine::makeRef<PWKTransRegion>(nullptr, 1, 0, 40, 40, 60, 0, 0);
    default:
        return engine::makeRef<PWKStackRegion>(nullptr, 1, 0, 40, 40, 60, 0, 0);
    }
}

struct Identity {
    int suit;
    int value;
    int index;
    friend bool operator==(const Identity&, const Identity&) = default;
};

Identity identityOf(const PokerCard& card) {
    return {card.getcardSuit(), card.getcardValue(), card.getiIndex()};
}

// What equels answers, from the text split into its pieces.
bool matchesByPieces(const PokerCard& card, const std::string& text) {
    const auto pieces = PokerCard::componentByChar(text.c_str(), '_');
    return pieces.size() == 4 && readDecimalPrefix(pieces[0]) == card.getcardSuit() &&
           readDecimalPrefix(pieces[1]) == card.getcardValue() &&
           readDecimalPrefix(pieces[3]) == card.getiIndex();
}

void checkCardText(CardList& cards, const std::string& text) {
    int matches = 0;
    for (const auto& card : cards) {
        FUZZ_CHECK(card->equels(text) == matchesByPieces(*card, text));
        FUZZ_CHECK(card->equels(card->toString()));
        matches += card->equels(text) ? 1 : 0;
        const Identity before = identityOf(*card);
        const bool shown = card->getisShow();
        if (!card->set(text)) {
            FUZZ_CHECK(card->getisShow() == shown);
        }
        FUZZ_CHECK(identityOf(*card) == before);
        card->setisShow(shown);
    }
    FUZZ_CHECK(matches <= 1);
}

void checkRegionText(CardList& cards, std::uint8_t kind, const std::string& text) {
    engine::RefPtr<DrawableRegion> loaded = region(kind);
    loaded->load(&cards, text);
    std::set<const PokerCard*> seen;
    std::size_t next = 0;
    const auto pieces = PokerCard::componentByChar(text.c_str(), ',');
    for (const auto& card : *loaded->getcardList()) {
        FUZZ_CHECK(cards.contains(card.get()));
        FUZZ_CHECK(seen.insert(card.get()).second);
        while (next < pieces.size() && !card->equels(pieces[next])) {
            ++next;
        }
        FUZZ_CHECK(next < pieces.size());
        ++next;
    }
    const std::string written = loaded->toString();
    engine::RefPtr<DrawableRegion> again = region(kind);
    again->load(&cards, written);
    FUZZ_CHECK(again->toString() == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DealtTable table;
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CardList& cards = *table.play().getpokerCardList();
    checkCardText(cards, text);
    checkRegionText(cards, data[0], text);
    table.settle();
    return 0;
}

// Which card may go where, and how many cards one move may carry: asked of the table's model.
#include "game/play/PWKPlayLayer.h"

#include "game/play/TableOfRegions.h"
#include "game/table/Suits.h"

// Copies the regions into a fresh model on each call, so a rule is judged on the cards as they lie
// at that moment and nothing has to be kept in step. Slot i is region i of its list; snapshots are
// written from this model and restoreTable reads them back by the same indexes, so the order must
// hold.
table::Table PWKPlayLayer::tableModel() const {
    table::Table model;
    for (std::size_t i = 0; i < buildRegionList.size(); ++i) {
        model.columns[i] = regionOf(*buildRegionList[i]);
    }
    for (std::size_t i = 0; i < transRegionList.size(); ++i) {
        model.cells[i] = regionOf(*transRegionList[i]);
    }
    for (std::size_t i = 0; i < stackRegionList.size(); ++i) {
        model.foundations[i] = regionOf(*stackRegionList[i]);
    }
    return model;
}

bool PWKPlayLayer::suitIsSame(int a, int b) const {
    return isSameColour(a, b);
}

// False without a base card, so placeOnFoundation decides an empty foundation itself, by card
// value 1, before asking here.
bool PWKPlayLayer::linkCard(const PokerCard* base, const PokerCard* card) const {
    return base && card && table::linkCard(tableCardOf(*base), tableCardOf(*card));
}

// A missing base is refused here too; placeInColumn skips this test when the column is empty.
bool PWKPlayLayer::attachCard(const PokerCard* base, const PokerCard* card) const {
    return base && card && table::attachCard(tableCardOf(*base), tableCardOf(*card));
}

bool PWKPlayLayer::cardCanPutToStack(const PokerCard* card, PWKStackRegion* foundation) const {
    return card && table::cardCanPutToStack(tableCardOf(*card), regionOf(*foundation));
}

bool PWKPlayLayer::cardCanAddToStack(const PokerCard* card, PWKStackRegion* foundation) const {
    return card && table::cardCanAddToStack(tableCardOf(*card), regionOf(*foundation));
}

bool PWKPlayLayer::cardCanAddToBuild(const PokerCard* above, const PokerCard* card,
                                     PWKBuildRegion* column) const {
    if (!card) {
        return false;
    }
    // Holds the converted card in this frame, so the pointer passed below stays valid during the
    // call; a null above goes on as a null pointer.
    std::optional<table::TableCard> aboveCard;
    if (above) {
        aboveCard = tableCardOf(*above);
    }
    return table::cardCanAddToBuild(aboveCard ? &*aboveCard : nullptr, tableCardOf(*card),
                                    regionOf(*column));
}

// The run at the column's foot, deepest card first.
engine::RefPtr<CardList> PWKPlayLayer::getSuitCardList(PWKBuildRegion* column) const {
    auto run = engine::makeRef<CardList>();
    CardList* cards = column->getcardList();
    std::size_t length = table::suitRunLength(regionOf(*column), getMoveCardNum());
    // Starts length cards before the end: with 7 cards and a length of 3 it takes indexes 4, 5 and
    // 6, while a length of 0 gives an empty run.
    for (std::size_t i = cards->count() - length; i < cards->count(); ++i) {
        run->add(cards->at(i));
    }
    return run;
}

int PWKPlayLayer::getMoveCardNum() const {
    return tableModel().moveCardNum();
}

bool PWKPlayLayer::hasLegalMove() const {
    return tableModel().hasLegalMove();
}

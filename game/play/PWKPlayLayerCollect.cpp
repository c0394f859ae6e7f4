// A double tap sends cards up to the foundations: the tapped region's uncovered card, or every
// card that fits when the tap lands on the bare table.
#include "game/play/PWKPlayLayer.h"

bool PWKPlayLayer::autoCollectCard(PokerCard* card, DrawableRegion* region) {
    if (!card) {
        return false;
    }
    for (const auto& foundation : stackRegionList) {
        if (cardCanPutToStack(card, foundation.get()) ||
            cardCanAddToStack(card, foundation.get())) {
            engine::RefPtr<PokerCard> keep(card);
            region->DrawableRegion::removeCard(card);
            foundation->addCard(card);
            setRestorePoint();
            movingCardGroup->dump();
            endPlayingOn();
            return true;
        }
    }
    return false;
}

bool PWKPlayLayer::autoCollectAllCards() {
    bool result = false;
    bool again = true;
    while (again) {
        again = false;
        for (const auto& cell : transRegionList) {
            if (PokerCard* card = cell->getcardList()->last()) {
                again = autoCollectCard(card, cell.get()) || again;
            }
        }
        for (const auto& column : buildRegionList) {
            if (PokerCard* card = column->getcardList()->last()) {
                again = autoCollectCard(card, column.get()) || again;
            }
        }
        result = result || again;
    }
    return result;
}

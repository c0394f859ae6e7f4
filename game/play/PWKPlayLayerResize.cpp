// The table laid out again for a window of another size, keeping the game as it stands: the
// cards in their regions, what is picked up, the history, the counters, the clock, the lose
// panel and the rewind's text. Only what the old size placed is made again: the decoration
// and buttons, the regions' rectangles, the cards' scale and places. A hint on show is taken away
// (its outlines were drawn for the old places).
#include "game/play/PWKPlayLayer.h"

#include "game/resources/PWKResourceManager.h"

#include <algorithm>

void PWKPlayLayer::windowResized(engine::Size previous) {
    fitToWindow(previous);
    std::vector<std::pair<engine::RefPtr<engine::Node>, int>> cards;
    bool losePanelShown = removeAllButCards(cards);
    forgetHint();
    initViewWithImage();
    // The cards come after the decoration, as when the table was first built: cards of a cell
    // or a foundation share z-order 0 with the placeholders, and of equal z-orders the later is
    // on top.
    for (const auto& [sprite, z] : cards) {
        addChild(sprite, z);
    }
    createRegions();
    fitCardsToView();
    nudgedClockText.clear();
    updateShowedData();
    if (losePanelShown) {
        showLosePanel();
    }
    showRewindTextAgain();
}

// Takes every child away, keeping the cards' sprites (with their z-orders, in drawing order)
// in *cards; true when the lose panel was among the rest.
bool PWKPlayLayer::removeAllButCards(
    std::vector<std::pair<engine::RefPtr<engine::Node>, int>>& cards) {
    bool losePanelShown = false;
    for (const auto& child : children()) {
        bool isCard =
            std::any_of(pokerCardList->begin(), pokerCardList->end(),
                        [&](const auto& card) { return card->getcardSprite() == child.get(); });
        if (isCard) {
            cards.emplace_back(child, child->zOrder());
        }
        losePanelShown = losePanelShown || dynamic_cast<LosePanelRole*>(child.get());
    }
    removeAllChildren();
    isButtonBarShown = true;
    barShownTime = 0;
    barHiddenTime = 0;
    return losePanelShown;
}

void PWKPlayLayer::forgetHint() {
    for (const auto& card : *pokerCardList) {
        card->setisDark(false);
        if (card->getisSelected() && !movingCardList->contains(card.get())) {
            card->setisSelected(false);
        }
    }
    hintList.clear();
    hintIndex = 0;
    hintTargetIndex = 0;
    lastTapRegion = nullptr;
}

// Cards not yet dealt wait off the table at its new size; the others land in their places.
void PWKPlayLayer::fitCardsToView() {
    auto back = PWKResourceManager::defaultResourceManager()->getPokerCardBg();
    for (const auto& card : *pokerCardList) {
        card->fitToView(back);
    }
    reLayoutCards();
    std::vector<DrawableRegion*> regions = allRegions();
    for (const auto& card : *pokerCardList) {
        bool placed = std::any_of(regions.begin(), regions.end(), [&](DrawableRegion* region) {
            return region->getcardList()->contains(card.get());
        });
        if (placed) {
            card->jumpToTarget();
        } else {
            card->setposition(offTablePoint());
        }
    }
}

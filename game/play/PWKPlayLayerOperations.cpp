// Carrying out the recorded operations: picking cards up, dropping them back, moving them
// where the rules allow; and the z-order that keeps the card sprites stacked.
#include "game/play/PWKPlayLayer.h"

#include "game/resources/GameContext.h"
#include "game/cards/TableContext.h"

#include <algorithm>
#include <climits>

namespace {

// The cards an operation carries: its one card (tagType 1) or its run (tagType 2). Any other
// tag, a snapshot's text among them, carries none.
engine::RefPtr<CardList> cardsOf(CardOperation* operation) {
    auto cards = engine::makeRef<CardList>();
    if (operation->gettagType() == 1) {
        if (auto* card = dynamic_cast<PokerCard*>(operation->gettag())) {
            cards->add(card);
        }
    } else if (operation->gettagType() == 2) {
        if (auto* list = dynamic_cast<CardList*>(operation->gettag())) {
            for (const auto& card : *list) {
                cards->add(card.get());
            }
        }
    }
    return cards;
}

void selectAll(CardList* cards, bool selected) {
    for (const auto& card : *cards) {
        card->setisSelected(selected);
    }
}

} // namespace

void PWKPlayLayer::handleOperations() {
    CardOperation* cur = operationController->currentOperation();
    CardOperation* prev = operationController->lastOperation();
    if (!cur) {
        return;
    }
    bool prevIsSelect = prev && prev->getoperation() == OperationSelect;
    if (cur->getoperation() == OperationSelect) {
        if (!movingCardList->empty() && prevIsSelect && cur->getregion() != prev->getregion()) {
            moveAroundCurOp(cur, prev);
        } else {
            movingCardGroup->dump();
            putIntoMovingGroup(cur);
        }
        return;
    }
    if (cur->getoperation() != OperationPut || !prevIsSelect) {
        return;
    }
    if (cur->getregion() == prev->getregion()) {
        operationController->removeOperation(cur);
        if (movingCardList->empty()) {
            return;
        }
        selectAll(cardsOf(prev).get(), true);
        reLayoutCards();
        return;
    }
    moveAroundCurOp(cur, prev);
}

// A move carried out after the player chose to play on a lost table: the table is watched for
// its end again, so a game completed from there is won.
void PWKPlayLayer::endPlayingOn() {
    if (GameContext::current()->getisLoseContinue()) {
        GameContext::current()->setisLoseContinue(false);
        isGameEnded = false;
    }
}

void PWKPlayLayer::putIntoMovingGroup(CardOperation* operation) {
    auto cards = cardsOf(operation);
    for (const auto& card : *cards) {
        movingCardGroup->DrawableRegion::addCard(card.get());
    }
    // Adding a card lowers the one before it, so the marks come after.
    selectAll(cards.get(), true);
}

void PWKPlayLayer::moveAroundCurOp(CardOperation* target, CardOperation* source) {
    auto cards = cardsOf(source);
    bool isRun = source->gettagType() == 2;
    selectAll(cards.get(), false);
    bool moved = false;
    DrawableRegion* region = regionById(target->getregion());
    if (!cards->empty() && region) {
        int id = region->getoperationRegion();
        if (id >= RegionStack1 && id <= RegionStack4) {
            moved = placeOnFoundation(static_cast<PWKStackRegion*>(region), cards.get());
        } else if (id >= RegionTrans1 && id <= RegionTrans4) {
            moved = placeInCell(static_cast<PWKTransRegion*>(region), cards.get());
        } else {
            moved = placeInColumn(static_cast<PWKBuildRegion*>(region), cards.get(), isRun);
        }
    }
    movingCardGroup->dump();
    if (moved) {
        removeFromSource(source->getregion(), cards.get(), isRun);
        setRestorePoint();
        endPlayingOn();
        return;
    }
    putIntoMovingGroup(target);
}

// A run of two or more never goes up; a run of one goes as its card.
bool PWKPlayLayer::placeOnFoundation(PWKStackRegion* foundation, CardList* cards) {
    if (cards->count() != 1) {
        return false;
    }
    PokerCard* card = cards->first();
    bool fits = foundation->getcardList()->empty()
                    ? card->getcardValue() == 1
                    : linkCard(foundation->getcardList()->last(), card);
    if (!fits) {
        return false;
    }
    playTableSound(&PWKSound::playcollectSound);
    foundation->addCard(card);
    return true;
}

// A run of one is one card: it fits a cell as the card alone would.
bool PWKPlayLayer::placeInCell(PWKTransRegion* cell, CardList* cards) {
    if (cards->count() != 1 || !cell->getcardList()->empty()) {
        return false;
    }
    cell->addCard(cards->first());
    return true;
}

// A run, even of one card, goes as a run: one move, and only the sound of its drop.
bool PWKPlayLayer::placeInColumn(PWKBuildRegion* column, CardList* cards, bool isRun) {
    PokerCard* foot = column->getcardList()->last();
    if (foot && !attachCard(foot, cards->first())) {
        return false;
    }
    if (!isRun) {
        column->addCard(cards->first());
        return true;
    }
    column->DrawableRegion::addCards(cards);
    countTableMove();
    return true;
}

void PWKPlayLayer::removeFromSource(int region, CardList* cards, bool isRun) {
    DrawableRegion* source = regionById(region);
    if (!source) {
        return;
    }
    if (region >= RegionStack1 && region <= RegionStack4) {
        static_cast<PWKStackRegion*>(source)->removeCard(cards->first());
    } else if (region >= RegionTrans1 && region <= RegionTrans4) {
        static_cast<PWKTransRegion*>(source)->removeCard(cards->first());
    } else if (!isRun) {
        static_cast<PWKBuildRegion*>(source)->removeCard(cards->first());
    } else {
        source->removeCards(cards);
    }
}

void PWKPlayLayer::reLayoutCards() {
    for (DrawableRegion* region : allRegions()) {
        adjustRegionCardZorder(region, 0);
        region->layout();
    }
    if (!movingCardList->empty()) {
        adjustRegionCardZorder(movingCardGroup.get(), 1);
        movingCardGroup->layout();
    }
}

void PWKPlayLayer::reLayoutCardsUnlessAtRest() {
    std::vector<DrawableRegion*> regions = allRegions();
    if (!movingCardList->empty()) {
        regions.push_back(movingCardGroup.get());
    }
    layoutKeyNow.take(tableWindowSize(), regions, this);
    if (layoutKeyNow == restingLayoutKey) {
        return;
    }
    reLayoutCards();
    restingLayoutKey.take(tableWindowSize(), regions, this);
    if (!(restingLayoutKey == layoutKeyNow)) {
        restingLayoutKey.forget();
    }
}

void PWKPlayLayer::adjustRegionCardZorder(DrawableRegion* region, int flag) {
    int z = flag == 1 ? 60 : 0;
    for (const auto& card : *region->getcardList()) {
        if (engine::Node* sprite = card->getcardSprite(); sprite && sprite->parent() == this) {
            if (sprite->zOrder() != z) {
                reorderChild(sprite, z);
            }
        }
        ++z;
    }
}

void PWKPlayLayer::swithLastCardToTop(PokerCard* card) {
    engine::Node* sprite = card->getcardSprite();
    if (sprite && sprite->parent()) {
        bingChild(sprite, sprite->parent());
    }
}

void PWKPlayLayer::bingChild(engine::Node* node, engine::Node* parent) {
    int highest = INT_MIN;
    for (const auto& child : parent->children()) {
        highest = std::max(highest, child->zOrder());
    }
    if (highest < INT_MAX) {
        parent->reorderChild(node, highest + 1);
    }
}

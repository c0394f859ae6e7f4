/*
 * Runs one table column: it takes cards in, gives them up and answers touches. A touch that begins
 * on a shown card goes to pickUp, which answers with a card or a run but removes nothing from the
 * column. A touch that ends inside the column answers with a put; whether the cards fit is not
 * tested here.
 */
#include "game/cards/PWKBuildRegion.h"

#include "game/cards/PWKMovingCardGroup.h"
#include "game/cards/TableContext.h"

PWKBuildRegion::PWKBuildRegion(CardList* cards, int index, float left, float right, float maxRight,
                               float top, float bottom, float minBottom)
    : TableRegion(cards, index, left, right, maxRight, top, bottom, minBottom) {
    const PWKConfig& config = currentConfig();
    engine::Size window = tableWindowSize();
    // The offset grows with the window: left 100 and card width 60 give x 130 in a window 480 wide
    // and 160 in one 960 wide.
    basePosition = {left + config.getcardWidth() / 2 * window.width / 480,
                    top -
                        (config.getcardHeight() / 1.75f) * config.getscale() * window.height / 320};
}

void PWKBuildRegion::addCard(PokerCard* card) {
    if (!isDealingCards()) {
        countTableMove();
        playTableSound(&PWKSound::playSoundPut);
    }
    card->settexType(TexureTypeBuild);
    card->settargetPosition(basePosition);
    DrawableRegion::addCard(card);
}

void PWKBuildRegion::removeCard(PokerCard* card) {
    DrawableRegion::removeCard(card);
    // Looked up after the removal, so this is the newly exposed card; an emptied column has none.
    if (PokerCard* top = cardList->last()) {
        top->setisShow(true);
    }
}

engine::RefPtr<CardOperation> PWKBuildRegion::handleInput(InputState* state, int capacity) {
    if (!isCollision(state->point)) {
        return engine::makeRef<CardOperation>();
    }
    if (state->kind == InputBegan) {
        return pickUp(state, capacity);
    }
    auto answer = engine::makeRef<CardOperation>();
    if (state->kind == InputEnded) {
        answer->setoperation(OperationPut);
        answer->setregion(operationRegion);
        PWKMovingCardGroup* group = getmovingGroup();
        if (group && !group->getcardList()->empty()) {
            playTableSound(&PWKSound::playSoundPut);
        }
    }
    return answer;
}

// The run goes down from the foot card while each card lies on one a value higher and of the
// other colour, never further than the touched card and never longer than capacity.
engine::RefPtr<CardOperation> PWKBuildRegion::pickUp(InputState* state, int capacity) {
    auto answer = engine::makeRef<CardOperation>();
    std::size_t count = cardList->count();
    std::size_t touched = count;
    // Starts at the foot card, so where fanned cards overlap the later one wins; face-down cards
    // are passed over.
    for (std::size_t i = count; i-- > 0;) {
        PokerCard* card = cardList->at(i);
        if (card->getisShow() && card->isCollision(state->point)) {
            touched = i;
            break;
        }
    }
    if (touched == count) {
        return answer;
    }
    // tagType tells the receiver what the tag holds: 1 is a single card, 2 a list, even when the
    // run ends up with one card.
    if (touched == count - 1) {
        answer->settag(engine::RefPtr<PokerCard>(cardList->last()));
        answer->settagType(1);
    } else {
        auto run = engine::makeRef<CardList>();
        run->add(cardList->last());
        for (std::size_t i = count - 1; i-- > touched;) {
            PokerCard* lower = cardList->at(i);
            PokerCard* upper = cardList->at(i + 1);
            // Both tests are negated: isNextValue is false when lower is one higher. A red 6 under
            // a black 5 is in sequence.
            bool inSequence = !upper->isNextValue(lower) && !upper->isSameCardSuit(lower);
            // With 7 cards, index 2 touched and capacity 3, an unbroken run is cut to indices 4, 5
            // and 6.
            if (static_cast<int>(run->count()) >= capacity || !inSequence) {
                break;
            }
            run->insertFront(lower);
        }
        answer->settag(run);
        answer->settagType(2);
    }
    answer->setoperation(OperationSelect);
    answer->setregion(operationRegion);
    playTableSound(&PWKSound::playSoundSelect);
    return answer;
}

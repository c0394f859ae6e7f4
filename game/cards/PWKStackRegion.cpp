/*
 * Runs a foundation pile: its cards are aimed at one base point, and only the top card can be
 * picked up. A touch beginning on that card, when shown, answers with a select, one ending inside
 * the region with a put, and others with the default operation. The answer moves no cards; that
 * takes calls of addCard and removeCard.
 */
#include "game/cards/PWKStackRegion.h"

#include "game/cards/TableContext.h"

// The vertical offset uses the foundation card's width, as the horizontal one does.
PWKStackRegion::PWKStackRegion(CardList* cards, int index, float left, float right, float maxRight,
                               float top, float bottom, float minBottom)
    : TableRegion(cards, index, left, right, maxRight, top, bottom, minBottom) {
    const PWKConfig& config = currentConfig();
    engine::Size window = tableWindowSize();
    float half = config.getstackCardWidth() / 2;
    basePosition = {left + half * window.width / 480,
                    top - half * config.getscale() * window.height / 320};
}

void PWKStackRegion::addCard(PokerCard* card) {
    countTableMove();
    card->settexType(TexureTypeStack);
    card->setisSelected(false);
    card->settargetPosition(basePosition);
    DrawableRegion::addCard(card);
}

void PWKStackRegion::removeCard(PokerCard* card) {
    if (cardList->contains(card)) {
        // The list may own the last reference, so this one keeps the card alive for the
        // setisSelected call below.
        engine::RefPtr<PokerCard> keep(card);
        DrawableRegion::removeCard(card);
        card->setisSelected(false);
    }
}

void PWKStackRegion::layout() {
    for (const auto& card : *cardList) {
        card->settargetPosition(basePosition);
        card->settexType(TexureTypeStack);
    }
}

engine::RefPtr<CardOperation> PWKStackRegion::handleInput(InputState* state) {
    auto answer = engine::makeRef<CardOperation>();
    if (!isCollision(state->point)) {
        return answer;
    }
    PokerCard* top = cardList->last();
    if (state->kind == InputBegan) {
        if (top && top->getisShow() && top->isCollision(state->point)) {
            answer->setoperation(OperationSelect);
            answer->setregion(operationRegion);
            answer->settag(engine::RefPtr<PokerCard>(top));
            answer->settagType(1);
        }
    } else if (state->kind == InputEnded) {
        // Answered for an empty pile too; suit and value are not checked here.
        answer->setoperation(OperationPut);
        answer->setregion(operationRegion);
    }
    return answer;
}

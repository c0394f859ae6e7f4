/*
 * Runs a cell: a card given to it counts as a move, plays a sound and is aimed at the base point.
 * A touch beginning on a shown card answers with a select, one ending inside with a put; the card
 * list stays as it is until addCard or removeCard is called. The put answer does not tell whether
 * the cell is already taken.
 */
#include "game/cards/PWKTransRegion.h"

#include "game/cards/TableContext.h"

// The vertical offset uses the cell card's width, as the horizontal one does.
PWKTransRegion::PWKTransRegion(CardList* cards, int index, float left, float right, float maxRight,
                               float top, float bottom, float minBottom)
    : TableRegion(cards, index, left, right, maxRight, top, bottom, minBottom) {
    const PWKConfig& config = currentConfig();
    engine::Size window = tableWindowSize();
    float half = config.gettransCardWidth() / 2;
    // For left 10, card width 40 and a window 960 wide, x is 10 + 20 * 2 = 50.
    basePosition = {left + half * window.width / 480,
                    top - half * config.getscale() * window.height / 320};
}

void PWKTransRegion::addCard(PokerCard* card) {
    countTableMove();
    playTableSound(&PWKSound::playSoundPut);
    card->settexType(TexureTypeTrans);
    card->settargetPosition(basePosition);
    DrawableRegion::addCard(card);
}

void PWKTransRegion::removeCard(PokerCard* card) {
    DrawableRegion::removeCard(card);
    // Null once the cell is empty; a card already shown starts no flip.
    if (PokerCard* top = cardList->last()) {
        top->setisShow(true);
    }
}

void PWKTransRegion::layout() {
    for (const auto& card : *cardList) {
        card->settargetPosition(basePosition);
        card->settexType(TexureTypeTrans);
    }
}

engine::RefPtr<CardOperation> PWKTransRegion::handleInput(InputState* state) {
    auto answer = engine::makeRef<CardOperation>();
    if (!isCollision(state->point)) {
        return answer;
    }
    if (state->kind == InputBegan) {
        std::size_t count = cardList->count();
        for (std::size_t i = count; i-- > 0;) {
            PokerCard* card = cardList->at(i);
            if (!card->getisShow() || !card->isCollision(state->point)) {
                continue;
            }
            // The last card goes out alone with tagType 1. An earlier one is reached only when
            // those after it are face down or away from the point; it goes out with them as a
            // list, tagType 2, without a sequence test.
            if (i == count - 1) {
                answer->settag(engine::RefPtr<PokerCard>(card));
                answer->settagType(1);
            } else {
                auto run = engine::makeRef<CardList>();
                for (std::size_t j = i; j < count; ++j) {
                    run->add(cardList->at(j));
                }
                answer->settag(run);
                answer->settagType(2);
            }
            answer->setoperation(OperationSelect);
            answer->setregion(operationRegion);
            playTableSound(&PWKSound::playSoundSelect);
            return answer;
        }
    } else if (state->kind == InputEnded) {
        answer->setoperation(OperationPut);
        answer->setregion(operationRegion);
    }
    return answer;
}

#include "game/cards/PWKMovingCardGroup.h"

#include "game/cards/TableContext.h"

#include <cmath>

void PWKMovingCardGroup::selectAll(bool selected) {
    for (const auto& card : *cardList) {
        card->setisSelected(selected);
    }
}

// Frame by frame: the first move with cards starts the drag where the finger is; later moves
// within the threshold keep the cards raised in place; beyond it they follow the finger.
engine::RefPtr<CardOperation> PWKMovingCardGroup::handleInput(InputState* state) {
    auto answer = engine::makeRef<CardOperation>();
    switch (state->kind) {
    case InputBegan:
        selectAll(true);
        break;
    case InputMoved: {
        if (cardList->empty()) {
            break;
        }
        if (!isDragging) {
            touchStart = state->point;
            isDragging = true;
            basePosition = cardList->first()->getposition();
            selectAll(true);
            playTableSound(&PWKSound::playSoundMove);
            break;
        }
        const PWKConfig& config = currentConfig();
        engine::Point moved = state->point - touchStart;
        float slack = config.getcardWidth() * config.getscale() * 0.4f * tableViewScale();
        if (std::hypot(moved.x, moved.y) < slack) {
            selectAll(true);
            break;
        }
        basePosition = state->point;
        selectAll(false);
        break;
    }
    default:
        isDragging = false;
        break;
    }
    return answer;
}

void PWKMovingCardGroup::update(float dt) {
    if (!cardList->empty() && isDragging) {
        CardGroup::update(dt);
    }
}

void PWKMovingCardGroup::dump() {
    isDragging = false;
    cardList->removeAll();
}

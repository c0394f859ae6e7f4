#pragma once

#include "engine/base/RefPtr.h"
#include "game/cards/CardOperation.h"
#include "game/cards/InputState.h"
#include "game/cards/OverlapRegion.h"
#include "game/cards/TableRegion.h"

// A foundation: a pile of one suit, shown with the foundation face.
class PWKStackRegion : public TableRegion<OverlapRegion> {
public:
    PWKStackRegion() : PWKStackRegion(nullptr, 0, 0, 0, 0, 0, 0, 0) {}
    PWKStackRegion(CardList* cards, int index, float left, float right, float maxRight, float top,
                   float bottom, float minBottom);

    // Counts a move (also while dealing); the collect sound is the caller's.
    void addCard(PokerCard* card);
    // Leaves the new top card as it is.
    void removeCard(PokerCard* card);
    void layout() override;
    engine::RefPtr<CardOperation> handleInput(InputState* state);
};

#pragma once

#include "engine/base/RefPtr.h"
#include "game/cards/CardOperation.h"
#include "game/cards/DrawableRegion.h"
#include "game/cards/InputState.h"
#include "game/cards/TableRegion.h"

// A cell: holds one card, shown with the cell face.
class PWKTransRegion : public TableRegion<DrawableRegion> {
public:
    PWKTransRegion() : PWKTransRegion(nullptr, 0, 0, 0, 0, 0, 0, 0) {}
    PWKTransRegion(CardList* cards, int index, float left, float right, float maxRight, float top,
                   float bottom, float minBottom);

    // Counts a move (also while dealing) and plays the put sound.
    void addCard(PokerCard* card);
    void removeCard(PokerCard* card);
    void layout() override;
    engine::RefPtr<CardOperation> handleInput(InputState* state);
};

#pragma once

#include "engine/base/RefPtr.h"
#include "game/cards/CardOperation.h"
#include "game/cards/InputState.h"
#include "game/cards/TableRegion.h"
#include "game/cards/VerticalRegion.h"

// A column of the table: a fan of cards shown with the column face, whose foot card the
// player picks up with the run above it.
class PWKBuildRegion : public TableRegion<VerticalRegion> {
public:
    PWKBuildRegion() : PWKBuildRegion(nullptr, 0, 0, 0, 0, 0, 0, 0) {}
    PWKBuildRegion(CardList* cards, int index, float left, float right, float maxRight, float top,
                   float bottom, float minBottom);

    // Counts a move and plays the put sound, except while dealing.
    void addCard(PokerCard* card);
    // Turns the new foot card face up.
    void removeCard(PokerCard* card);
    // capacity: the longest run the player may pick up.
    engine::RefPtr<CardOperation> handleInput(InputState* state, int capacity);

private:
    engine::RefPtr<CardOperation> pickUp(InputState* state, int capacity);
};

/*
 * Gives a card pile its base point: the shorter constructors delegate to the full one, which
 * derives it from left, top and card size.
 */
#pragma once

#include "game/cards/DrawableRegion.h"

// Piles its cards on one point.
class OverlapRegion : public DrawableRegion {
public:
    OverlapRegion() : OverlapRegion(nullptr, 0) {}
    OverlapRegion(CardList* cards, int index) : OverlapRegion(cards, index, 0, 0, 0, 0, 0, 0) {}
    OverlapRegion(CardList* cards, int index, float left, float right, float maxRight, float top,
                  float bottom, float minBottom);

    void update(float dt) override { DrawableRegion::update(dt); }
};

/*
 * Adds three stored horizontal spacings to the ordinary card region. The constructors leave them
 * at 0 and layout fills them in, so layout has to run before the getters are of use.
 */
#pragma once

#include "game/cards/DrawableRegion.h"

// Carries the horizontal spacings of the configuration; places no cards.
class HorizontalRegion : public DrawableRegion {
public:
    HorizontalRegion() = default;
    HorizontalRegion(CardList* cards, int index, float left, float right, float maxRight, float top,
                     float bottom, float minBottom)
        : DrawableRegion(cards, index, left, right, maxRight, top, bottom, minBottom) {}

    void update(float dt) override { DrawableRegion::update(dt); }
    void layout() override;

    float gethorizontalNotShowSpace() const { return horizontalNotShowSpace; }
    float gethorizontalShowSpace() const { return horizontalShowSpace; }
    float gethorizontalDescendingShowSpace() const { return horizontalDescendingShowSpace; }

private:
    // Configured spacing times view scale: a configured 10 at scale 2 is kept as 20.
    float horizontalNotShowSpace = 0;
    float horizontalShowSpace = 0;
    float horizontalDescendingShowSpace = 0;
};

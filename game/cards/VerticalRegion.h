#pragma once

#include "game/cards/DrawableRegion.h"

// Fans its cards downwards and adapts the two gaps so that the last card stays above the
// lower limit while the cards overlap no more than they must. The gaps persist between
// layouts: each layout starts from the last result.
class VerticalRegion : public DrawableRegion {
public:
    VerticalRegion() = default;
    VerticalRegion(CardList* cards, int index, float left, float right, float maxRight, float top,
                   float bottom, float minBottom)
        : DrawableRegion(cards, index, left, right, maxRight, top, bottom, minBottom) {}

    void update(float dt) override { DrawableRegion::update(dt); }
    void layout() override;
    // Gives every card its target from the current gaps (after clamping them).
    void rearrangeCards();

    float getnotShowSpace() const { return notShowSpace; }
    void setnotShowSpace(float value) { notShowSpace = value; }
    float getdescendingShowSpace() const { return descendingShowSpace; }
    void setdescendingShowSpace(float value) { descendingShowSpace = value; }

private:
    void squeeze(float limit);
    void widen(float limit);
    float lastTargetY() const;

    float notShowSpace = 0;
    float descendingShowSpace = 0;
};

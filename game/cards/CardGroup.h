#pragma once

#include "game/cards/DrawableRegion.h"

// Cards placed at once in a fixed fan: the first at basePosition, each further one
// verticalShowSpace (at the view's scale) lower.
class CardGroup : public DrawableRegion {
public:
    CardGroup() = default;
    CardGroup(CardList* cards, int index) : DrawableRegion(cards, index) {}

    void update(float dt) override;
};

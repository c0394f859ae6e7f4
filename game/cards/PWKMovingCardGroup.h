#pragma once

#include "engine/base/RefPtr.h"
#include "game/cards/CardGroup.h"
#include "game/cards/CardOperation.h"
#include "game/cards/InputState.h"

// The cards the player has picked up. Once the finger has left a small circle around where the
// drag began, the run's first card is centred under it.
class PWKMovingCardGroup : public CardGroup {
public:
    PWKMovingCardGroup() = default;
    PWKMovingCardGroup(CardList* cards, int index) : CardGroup(cards, index) {}

    // Always the default operation: the group only follows the finger.
    engine::RefPtr<CardOperation> handleInput(InputState* state);
    void update(float dt) override;
    // Empties the group and ends any drag; the cards stay in their regions.
    void dump();

    bool getisDragging() const { return isDragging; }
    void setisDragging(bool value) { isDragging = value; }
    engine::Point gettouchStart() const { return touchStart; }

private:
    void selectAll(bool selected);

    bool isDragging = false;
    engine::Point touchStart;
};

/*
 * Recomputes the whole fan at each update, so a changed gap or view scale takes effect by itself.
 */
#include "game/cards/CardGroup.h"

#include "game/cards/TableContext.h"

void CardGroup::update(float) {
    float gap = currentConfig().getverticalShowSpace() * tableViewScale();
    engine::Point p = basePosition;
    for (const auto& card : *cardList) {
        card->setposition(p);
        p.y -= gap;
    }
}

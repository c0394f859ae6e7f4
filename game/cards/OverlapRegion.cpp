#include "game/cards/OverlapRegion.h"

#include "game/cards/TableContext.h"

// The configured card size is used unscaled here; the foundations replace this point.
OverlapRegion::OverlapRegion(CardList* cards, int index, float left, float right, float maxRight,
                             float top, float bottom, float minBottom)
    : DrawableRegion(cards, index, left, right, maxRight, top, bottom, minBottom) {
    const PWKConfig& config = currentConfig();
    basePosition = {left + config.getcardWidth() / 2,
                    top - config.getcardHeight() * config.getscale() / 2};
}

#include "game/cards/HorizontalRegion.h"

#include "game/cards/TableContext.h"

void HorizontalRegion::layout() {
    const PWKConfig& config = currentConfig();
    horizontalNotShowSpace = config.gethorizontalNotShowSpace();
    horizontalShowSpace = config.gethorizontalShowSpace();
    horizontalDescendingShowSpace = config.gethorizontalDescendingShowSpace();
}

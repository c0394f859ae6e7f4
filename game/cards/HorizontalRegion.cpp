/*
 * Multiplies the three configured horizontal spacings by the table view's scale and stores the
 * products, so a new scale needs another layout.
 */
#include "game/cards/HorizontalRegion.h"

#include "game/cards/TableContext.h"

void HorizontalRegion::layout() {
    const PWKConfig& config = currentConfig();
    float scale = tableViewScale();
    horizontalNotShowSpace = config.gethorizontalNotShowSpace() * scale;
    horizontalShowSpace = config.gethorizontalShowSpace() * scale;
    horizontalDescendingShowSpace = config.gethorizontalDescendingShowSpace() * scale;
}

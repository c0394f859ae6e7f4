/*
 * Stretches design coordinates over the window by each axis's own share: x 240 on a base width of
 * 480 gives 512 in a window 1024 wide.
 */
#include "game/config/PosUtil.h"

#include "game/config/CurrentConfig.h"

#include "engine/scene/Director.h"

namespace {
engine::Size windowSize() {
    engine::Director* director = engine::Director::current();
    return director ? director->winSize() : engine::Size{};
}
} // namespace

PosUtil* PosUtil::sharePosutil() {
    // Built at the first call and shared from then on; callers must not delete it.
    static PosUtil instance;
    return &instance;
}

float PosUtil::getNewX(float x) const {
    // The base sizes are divisors, so an installed configuration must not set them to 0.
    return windowSize().width * x / static_cast<float>(currentConfig().getbaseWidth());
}

float PosUtil::getNewY(float y) const {
    return windowSize().height * y / static_cast<float>(currentConfig().getbaseHeight());
}

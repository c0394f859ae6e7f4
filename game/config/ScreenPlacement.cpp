/*
 * Offers two ways to place a design point: X and stretchedY stretch each axis by itself, while C,
 * Y and L keep the design's proportions around the window's centre. A picture's position and
 * lengths should come from the same way.
 */
#include "game/config/ScreenPlacement.h"

#include "game/config/CentredDesign.h"
#include "game/config/PosUtil.h"

#include "engine/scene/Director.h"

namespace screen_place {

engine::Size window() {
    // The current director must already exist when this is called.
    return engine::Director::current()->winSize();
}

float X(float v) {
    return PosUtil::sharePosutil()->getNewX(v);
}

float stretchedY(float v) {
    return PosUtil::sharePosutil()->getNewY(v);
}

float C(float v) {
    return static_cast<float>(centredDesignX(v));
}

float Y(float v) {
    return static_cast<float>(centredDesignY(v));
}

float L(float v) {
    return static_cast<float>(centredDesignLength(v));
}

engine::Size scaledSize(const engine::Node& node) {
    return {node.contentSize().width * node.scaleX(), node.contentSize().height * node.scaleY()};
}

} // namespace screen_place

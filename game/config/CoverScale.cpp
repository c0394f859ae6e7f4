/*
 * Fits by height alone: a 320-point picture in a 480-point window gets 1.5.
 */
#include "game/config/CoverScale.h"

float coverScale(const engine::Node& picture, float windowHeight) {
    float height = picture.contentSize().height;
    return height > 0 ? windowHeight / height : 1;
}

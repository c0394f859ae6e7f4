/*
 * Computes the scaled, centred place of a picture in a window and converts positions between the
 * two.
 */
#include "hosts/common/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace hosts {

Letterbox Letterbox::fit(engine::Size points, engine::Size window) {
    Letterbox box;
    // The default box has scale 1, so toPoints never divides by zero after an empty size.
    if (points.width <= 0 || points.height <= 0 || window.width <= 0 || window.height <= 0) {
        return box;
    }
    // For 480x320 points in an 800x480 window the smaller factor is 1.5, giving a 720x480 picture
    // with left 40 and top 0.
    box.scale = std::min(window.width / points.width, window.height / points.height);
    box.width = points.width * box.scale;
    box.height = points.height * box.scale;
    // Whole units keep the picture's edges on pixel boundaries.
    box.left = std::floor((window.width - box.width) / 2);
    box.top = std::floor((window.height - box.height) / 2);
    return box;
}

engine::Point Letterbox::toPoints(float windowX, float windowY, engine::Size points) const {
    return {(windowX - left) / scale, points.height - (windowY - top) / scale};
}

engine::Point Letterbox::bottomLeft(engine::Size window) const {
    return {left, window.height - top - height};
}

} // namespace hosts

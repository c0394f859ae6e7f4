#pragma once

#include "engine/base/Geometry.h"

namespace hosts {

// Where a picture of a fixed size in points sits in a window of another shape: scaled by one
// factor so that it fits whole, centred, with bars on the two sides that are left over.
// Works in any unit for the window (window coordinates for the mouse or a finger, drawable
// pixels for GL), since the picture only ever scales.
struct Letterbox {
    // Window units per point.
    float scale = 1;
    // The picture's rectangle in the window, from its top-left corner (y down, as windows and
    // touch screens count).
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    static Letterbox fit(engine::Size points, engine::Size window);

    // A window position (y down from the top) as a point of the picture (y up from its
    // bottom). Positions on the bars map outside the picture's 0..size range.
    engine::Point toPoints(float windowX, float windowY, engine::Size points) const;
    // The picture's lower-left corner counted from the window's lower-left corner (GL's
    // viewport origin).
    engine::Point bottomLeft(engine::Size window) const;
};

} // namespace hosts

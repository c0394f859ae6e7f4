#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// One finger on the screen, in window points (y up, origin bottom left).
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;
};

} // namespace engine

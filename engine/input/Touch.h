#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {

// One finger on the screen, in window points (y up, origin bottom left).
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;
};

// One finger of a touch event as a host reports it: which finger, and where it is now.
struct TouchPoint {
    int id = 0;
    Point location;
    friend bool operator==(const TouchPoint&, const TouchPoint&) = default;
};

// Every finger that changed in one event of the screen, as a phone reports them together.
using TouchPoints = std::vector<TouchPoint>;

} // namespace engine

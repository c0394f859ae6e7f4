#pragma once

#include "engine/base/Geometry.h"

// The settings screen's colour disc: which table colour lies under the pointer at an angle,
// and how one move of the finger turns the disc.
namespace colour_disc {

inline constexpr int step = 3;
inline constexpr int limit = 342;

// The colour (0 green, 1 magenta, 2 blue, 3 gray, 4 red) of an angle from -342 to 342: each
// owns two 36-degree sectors half a turn apart. An angle outside that range reads as green.
int themeForAngle(int angle);
// Where the disc starts for a stored colour: 36 degrees a colour; a colour outside 1 to 4
// starts at 0.
int initialAngle(int theme);
// One move event: no turn while the finger stands still; otherwise first back inside the
// range when past it, then 3 degrees, + when the finger went left or down (tested first),
// - when it went right or up.
int turned(int angle, engine::Point last, engine::Point current);

} // namespace colour_disc

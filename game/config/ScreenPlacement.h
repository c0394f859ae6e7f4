#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

// What the screens, the play screen among them, place their pictures by, in one place; they
// take these short names with `using namespace screen_place`.
namespace screen_place {

engine::Size window();
// A design x stretched across the window (PosUtil), and a design y likewise.
float X(float v);
float stretchedY(float v);
// The centred design's x, y and lengths (CentredDesign.h).
float C(float v);
float Y(float v);
float L(float v);
// A node's size as it is drawn, its scale applied.
engine::Size scaledSize(const engine::Node& node);

} // namespace screen_place

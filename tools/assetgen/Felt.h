#pragma once

// The table felt. It expects `cr` to draw into an image surface.

#include "tools/assetgen/Colour.h"

#include <cairo.h>

#include <cstdint>

namespace assetgen {

// Fills the rectangle with a table felt of colour `base`: a lit centre, darker edges and a
// fine fibre noise from a fixed seed (same bytes on every build).
void paintFelt(cairo_t* cr, double x, double y, double w, double h, Colour base,
               std::uint32_t seed);

} // namespace assetgen

#pragma once

// Soft shadows of traced shapes. They expect `cr` to draw into an image surface.

#include <cairo.h>

#include <functional>

namespace assetgen {

// Paints a soft shadow of the filled shape that `shape` traces (a path, not filled), offset
// by (dx, dy) and blurred by about `blur` pixels, in black at `alpha`.
void dropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy,
                double blur, double alpha);
// Darkens the inside edge of the traced shape, as if pressed in.
void innerShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double depth,
                 double alpha);

} // namespace assetgen

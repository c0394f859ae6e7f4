#pragma once

// Rounded paths and gradient fills.

#include "tools/assetgen/Colour.h"

#include <cairo.h>

namespace assetgen {

// Adds a colour stop to a gradient.
void addStop(cairo_pattern_t* p, double offset, Colour c);
// Makes `pattern` the source of `cr` and gives up the caller's reference to it.
void setPattern(cairo_t* cr, cairo_pattern_t* pattern);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Sets the source to a vertical gradient from `top` at y0 to `bottom` at y1.
void setVerticalGradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom);
// Sets the source to a radial gradient from `inner` at the centre to `outer` at `radius`.
void setRadialGradient(cairo_t* cr, double cx, double cy, double radius, Colour inner,
                       Colour outer);

} // namespace assetgen

/*
 * Provides rounded outlines and two-colour gradient sources for the drawing code. The gradient
 * setters build a pattern, add its stops and hand it to setPattern.
 */
#include "tools/assetgen/Paths.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side: 30 on a 100 x 40 box becomes 20.
    const double r = std::min({radius, w / 2, h / 2});
    // Starting a new sub-path stops cairo from joining the first arc to an earlier point, so
    // several rectangles can share one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void addStop(cairo_pattern_t* p, double offset, Colour c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

void setPattern(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    // The context holds its own reference by now, so the pattern lives on as its source.
    cairo_pattern_destroy(pattern);
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, top);
    addStop(p, 1, bottom);
    setPattern(cr, p);
}

void setRadialGradient(cairo_t* cr, double cx, double cy, double radius, Colour inner,
                       Colour outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(p, 0, inner);
    addStop(p, 1, outer);
    setPattern(cr, p);
}

} // namespace assetgen

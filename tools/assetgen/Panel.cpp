/*
 * Paints a dialog panel from back to front: shadow, wooden body, cream face, inner shadow and gold
 * line. The two outlines are lambdas because cairo_fill consumes the path, so it is built anew for
 * each step.
 */
#include "tools/assetgen/Panel.h"

#include "tools/assetgen/Colour.h"
#include "tools/assetgen/Paths.h"
#include "tools/assetgen/Shadows.h"

#include <algorithm>

namespace assetgen {

void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    auto outer = [&](cairo_t* c) { roundedRect(c, x, y, w, h, radius); };
    dropShadow(cr, outer, 0, 6, 10, 0.5);
    outer(cr);
    setVerticalGradient(cr, y, y + h, shade(palette::wood, 0.15), palette::woodDark);
    cairo_fill(cr);
    const double rim = 7;
    auto inner = [&](cairo_t* c) {
        // The inner radius shrinks with the rim to keep the corners parallel, but not below 2: 16
        // gives 9, 8 gives 2.
        roundedRect(c, x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::max(2.0, radius - rim));
    };
    inner(cr);
    setVerticalGradient(cr, y + rim, y + h - rim, palette::cream, palette::parchment);
    cairo_fill(cr);
    innerShadow(cr, inner, 4, 0.35);
    inner(cr);
    setColour(cr, withAlpha(palette::goldDark, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

} // namespace assetgen

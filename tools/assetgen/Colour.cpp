/*
 * Makes the RGBA values pictures are painted with: channels run from 0 to 1 and stay
 * unpremultiplied.
 */
#include "tools/assetgen/Colour.h"

#include <cmath>

namespace assetgen {

Colour hex(std::uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Colour shade(Colour c, double amount) {
    // With amount -0.35 each channel keeps 65 % of its value; 0 changes nothing.
    const double target = amount > 0 ? 1.0 : 0.0;
    const double t = std::abs(amount);
    return {c.r + (target - c.r) * t, c.g + (target - c.g) * t, c.b + (target - c.b) * t, c.a};
}

Colour withAlpha(Colour c, double alpha) {
    return {c.r, c.g, c.b, alpha};
}

void setColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

} // namespace assetgen

/*
 * Turns a glyph's coverage bitmap into premultiplied pixels with a shaded face, a rim and a
 * shadow. The coverage is copied onto a larger grid, once in place and once moved down; both
 * copies are grown by the outline radius, giving rim and shadow. The face is then laid over the
 * stronger of the two, pixel by pixel. All grids share one size and row-by-row order, so one index
 * serves them all.
 */
#include "tools/assetgen/fonts/StyledGlyph.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Coverage 0..1 of the padded grid, with the glyph drawn at (pad, pad) and moved down by dy.
std::vector<double> padded(const GlyphBitmap& glyph, int pad, int dy, int width, int height) {
    // The copy below has no bounds test, so the caller's grid must have room for the glyph, the
    // pad on each side and dy more rows.
    std::vector<double> out(static_cast<std::size_t>(width) * height, 0.0);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            out[static_cast<std::size_t>(y + pad + dy) * width + x + pad] =
                glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] / 255.0;
    return out;
}

// The face grown by `radius` pixels, with a one-pixel soft edge.
std::vector<double> dilate(const std::vector<double>& face, int width, int height, double radius) {
    // The result goes to a separate grid, since growing in place would let pixels already grown
    // spread further.
    std::vector<double> out(face.size(), 0.0);
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double best = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                    // With radius 1.5 a direct neighbour weighs 1, a diagonal one about 0.59 and a
                    // pixel two away 0.
                    const double weight = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
                    // The maximum, not a sum, keeps the result within 0..1 where several face
                    // pixels reach the same spot.
                    best = std::max(best, weight * face[static_cast<std::size_t>(sy) * width + sx]);
                }
            out[static_cast<std::size_t>(y) * width + x] = best;
        }
    return out;
}

// The colour channels are scaled by alpha, so with grey at most 1 none exceeds the alpha byte.
std::uint32_t premultiplied(double alpha, double grey) {
    const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255));
    const auto g = static_cast<std::uint32_t>(std::lround(alpha * grey * 255));
    return a << 24 | g << 16 | g << 8 | g;
}

} // namespace

StyledGlyph styleGlyph(const GlyphBitmap& glyph, const GlyphStyle& style, int capHeight) {
    StyledGlyph out;
    out.advance = glyph.advance;
    // A glyph without ink, such as a space, keeps its advance but gets no pixels.
    if (glyph.width == 0 || glyph.height == 0) return out;
    // An outline of 1.5 gives a pad of 3, so the glyph becomes 6 pixels wider.
    const int pad = static_cast<int>(std::ceil(style.outline)) + 1;
    out.width = glyph.width + 2 * pad;
    out.height = glyph.height + 2 * pad + style.shadow;
    out.left = glyph.left - pad;
    out.top = glyph.top + pad;
    const std::vector<double> face = padded(glyph, pad, 0, out.width, out.height);
    const std::vector<double> rim = dilate(face, out.width, out.height, style.outline);
    const std::vector<double> shadow =
        dilate(padded(glyph, pad, style.shadow, out.width, out.height), out.width, out.height,
               style.outline);
    out.pixels.resize(face.size());
    for (int y = 0; y < out.height; ++y) {
        // Brightest at the capitals' tops and above, `foot` at the baseline and below.
        const double depth = std::clamp(double(capHeight - (out.top - y)) / capHeight, 0.0, 1.0);
        // With foot 0.85, a row halfway down the capitals gets 1 - 0.15 x 0.5 = 0.925.
        const double grey = 1.0 - (1.0 - style.foot) * depth;
        for (int x = 0; x < out.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * out.width + x;
            const double f = face[i];
            const double edge = std::max(rim[i], shadow[i]) * style.edgeAlpha;
            const double alpha = f + edge * (1 - f);
            // Only the face adds light, the rim being black: premultiplying turns f * grey / alpha
            // back into f * grey. The test for zero avoids dividing by it.
            out.pixels[i] = alpha > 0 ? premultiplied(alpha, f * grey / alpha) : 0;
        }
    }
    return out;
}

} // namespace assetgen

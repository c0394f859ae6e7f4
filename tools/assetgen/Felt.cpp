/*
 * Paints a table felt in layers: a flat base colour, two passes of grey noise, then a radial
 * light. One generator, seeded afresh in each call, feeds the noise passes in turn, so equal seeds
 * and sizes give equal specks. The passes therefore depend on their order: a change to the size of
 * the coarse one also shifts the numbers the fine one gets. The light goes last so that it tints
 * the noise too.
 */
#include "tools/assetgen/Felt.h"

#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Paths.h"

#include <cmath>
#include <random>

namespace assetgen {

namespace {

// A w x h surface of grey noise, light and dark specks up to `strength` alpha.
Surface noiseSurface(int w, int h, double strength, std::minstd_rand& random) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    // Cairo needs a flush before its pixels are touched directly, and the mark_dirty call below
    // once they have changed.
    cairo_surface_flush(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const double v = (random() % 2001) / 1000.0 - 1.0; // -1 .. 1
            // With strength 0.07, v = 0.5 gives lround(8.925) = 9, so the pixel is 0x09090909; v =
            // -0.5 gives 0x09000000.
            const auto a = static_cast<std::uint32_t>(std::lround(std::abs(v) * strength * 255));
            const std::uint32_t c = v > 0 ? a : 0; // premultiplied white or black
            row[x] = (a << 24) | (c << 16) | (c << 8) | c;
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

void paintNoise(cairo_t* cr, double x, double y, double w, double h, int cell, double strength,
                std::minstd_rand& random) {
    // The extra cell gives the bilinear filter a neighbour at the right and bottom edges: 800 px
    // in cells of 32 take 25 + 1.
    const int nw = static_cast<int>(std::ceil(w / cell)) + 1;
    const int nh = static_cast<int>(std::ceil(h / cell)) + 1;
    Surface noise = noiseSurface(nw, nh, strength, random);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, cell, cell);
    cairo_set_source_surface(cr, noise.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             cell > 1 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

void paintFelt(cairo_t* cr, double x, double y, double w, double h, Colour base,
               std::uint32_t seed) {
    std::minstd_rand random(seed);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    setColour(cr, base);
    cairo_fill(cr);
    // Soft mottling, then the fine fibres.
    paintNoise(cr, x, y, w, h, 32, 0.055, random);
    paintNoise(cr, x, y, w, h, 1, 0.07, random);
    // A lamp over the middle of the table.
    const double cx = x + w / 2, cy = y + h * 0.45;
    // The farthest corner is at most 0.55 of the diagonal away, so the last stop lies outside the
    // rectangle.
    const double radius = std::hypot(w, h) * 0.62;
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(light, 0, withAlpha(palette::white, 0.14));
    addStop(light, 0.45, withAlpha(palette::white, 0.0));
    addStop(light, 0.75, withAlpha(palette::black, 0.18));
    addStop(light, 1, withAlpha(palette::black, 0.42));
    setPattern(cr, light);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace assetgen

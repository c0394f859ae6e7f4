#include "tools/assetgen/Shadows.h"

#include "tools/assetgen/ImageFile.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

// One pass of a box blur of radius r over an A8 surface, along rows or columns.
void boxPass(std::vector<double>& v, int w, int h, int r, bool rows) {
    const int lines = rows ? h : w;
    const int length = rows ? w : h;
    std::vector<double> line(length);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> double& { return rows ? v[l * w + i] : v[i * w + l]; };
        double sum = 0;
        for (int i = -r; i <= r; ++i) sum += at(std::clamp(i, 0, length - 1));
        for (int i = 0; i < length; ++i) {
            line[i] = sum / (2 * r + 1);
            sum += at(std::min(i + r + 1, length - 1)) - at(std::max(i - r, 0));
        }
        for (int i = 0; i < length; ++i) at(i) = line[i];
    }
}

// Three box passes each way: close to a gaussian blur of about `radius` pixels.
void blurA8(cairo_surface_t* s, double radius) {
    const int r = std::max(0, static_cast<int>(std::lround(radius / 2)));
    if (r == 0) return;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<double> v(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) v[y * w + x] = data[y * stride + x];
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(v, w, h, r, true);
        boxPass(v, w, h, r, false);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[y * stride + x] =
                static_cast<unsigned char>(std::lround(std::clamp(v[y * w + x], 0.0, 255.0)));
    cairo_surface_mark_dirty(s);
}

// The filled shape (or everything but the shape when `inverted`) as an A8 surface covering
// the shape's device-space box plus `margin` pixels, placed at (x, y) in device space.
struct Mask {
    Surface surface;
    double x = 0, y = 0;
};

Mask shapeMask(cairo_t* cr, const std::function<void(cairo_t*)>& shape, bool inverted,
               double margin) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    double ux1, uy1, ux2, uy2;
    cairo_fill_extents(cr, &ux1, &uy1, &ux2, &uy2);
    cairo_new_path(cr);
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (auto [cx, cy] :
         {std::pair{ux1, uy1}, std::pair{ux2, uy1}, std::pair{ux1, uy2}, std::pair{ux2, uy2}}) {
        cairo_user_to_device(cr, &cx, &cy);
        x1 = std::min(x1, cx), y1 = std::min(y1, cy), x2 = std::max(x2, cx), y2 = std::max(y2, cy);
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_restore(cr);

    Mask mask;
    mask.x = std::floor(x1 - margin);
    mask.y = std::floor(y1 - margin);
    const int w = std::max(1, static_cast<int>(std::ceil(x2 + margin - mask.x)));
    const int h = std::max(1, static_cast<int>(std::ceil(y2 + margin - mask.y)));
    mask.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    cairo_t* mc = cairo_create(mask.surface.get());
    if (inverted) {
        cairo_paint(mc);
        cairo_set_operator(mc, CAIRO_OPERATOR_CLEAR);
    }
    cairo_matrix_t shift, placed;
    cairo_matrix_init_translate(&shift, -mask.x, -mask.y);
    cairo_matrix_multiply(&placed, &m, &shift);
    cairo_set_matrix(mc, &placed);
    shape(mc);
    cairo_fill(mc);
    cairo_destroy(mc);
    return mask;
}

// Room around a shape for a blur of `radius` pixels (three box passes of half that each way).
double blurMargin(double radius) {
    return 3 * std::lround(radius / 2) + 2;
}

double deviceLength(cairo_t* cr, double length) {
    double dx = length, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return std::hypot(dx, dy);
}

} // namespace

void dropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy,
                double blur, double alpha) {
    const double radius = deviceLength(cr, blur);
    Mask mask = shapeMask(cr, shape, false, blurMargin(radius));
    blurA8(mask.surface.get(), radius);
    cairo_user_to_device_distance(cr, &dx, &dy);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_mask_surface(cr, mask.surface.get(), mask.x + dx, mask.y + dy);
    cairo_restore(cr);
}

void innerShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double depth,
                 double alpha) {
    const double radius = deviceLength(cr, depth * 1.5);
    double dx = 0, dy = depth * 0.6;
    cairo_user_to_device_distance(cr, &dx, &dy);
    // The margin also covers the offset, so the shifted mask still reaches every inside edge.
    Mask mask = shapeMask(cr, shape, true, blurMargin(radius) + std::hypot(dx, dy));
    blurA8(mask.surface.get(), radius);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_mask_surface(cr, mask.surface.get(), mask.x + dx, mask.y + dy);
    cairo_restore(cr);
}

} // namespace assetgen

/*
 * Provides the drawing blocks the pictures are put together from: outlines, gradients, blurred
 * shadows, felt, text, buttons and panels. A shape is passed as a function that adds a path, so
 * one outline can be filled, stroked and drawn into a shadow mask alike. Shadows are computed in
 * device pixels from lengths given in user units, and computing one clears the context's current
 * path, so a shape is traced again after its shadow. Text passes through makeLayout, which throws
 * if the named font is missing, and noise comes from a seeded generator, so that runs repeat.
 */
#include "tools/assetgen/Draw.h"

#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Manifest.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace assetgen {

// ---- colours ----

Colour hex(std::uint32_t rgb, double alpha) {
    // The palette constants call this while globals are still being initialised, so it must not
    // depend on another global.
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Colour shade(Colour c, double amount) {
    const double target = amount > 0 ? 1.0 : 0.0;
    // The share of the way to the target: a channel of 0.478 with amount 0.15 becomes 0.478 +
    // 0.522 * 0.15 = 0.556. Alpha is left alone.
    const double t = std::abs(amount);
    return {c.r + (target - c.r) * t, c.g + (target - c.g) * t, c.b + (target - c.b) * t, c.a};
}

Colour withAlpha(Colour c, double alpha) { return {c.r, c.g, c.b, alpha}; }

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// ---- paths and fills ----

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Arcs larger than half the shorter side would overlap: a 100 x 20 box with radius 14 gets 10
    // and becomes a pill.
    const double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path the first arc would be joined by a line to whatever point the context
    // was at. The straight sides need no calls, since cairo_arc draws a line from the end of the
    // previous arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace {

void addStop(cairo_pattern_t* p, double offset, Colour c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

void setPattern(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the source, so this gives up the creator's one; the
    // caller must not use the pattern afterwards.
    cairo_pattern_destroy(pattern);
}

}  // namespace

void setVerticalGradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
    // The coordinates are in the user space of the moment of this call. Beyond y0 and y1 the end
    // colours simply continue.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, top);
    addStop(p, 1, bottom);
    setPattern(cr, p);
}

void setRadialGradient(cairo_t* cr, double cx, double cy, double radius, Colour inner,
                       Colour outer) {
    // Outside the radius the outer colour goes on, so a glow has to end in alpha 0 to fade out
    // within its shape.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(p, 0, inner);
    addStop(p, 1, outer);
    setPattern(cr, p);
}

// ---- shadows ----

namespace {

// One pass of a box blur of radius r over an A8 surface, along rows or columns.
void boxPass(std::vector<double>& v, int w, int h, int r, bool rows) {
    const int lines = rows ? h : w;
    const int length = rows ? w : h;
    std::vector<double> line(length);
    for (int l = 0; l < lines; ++l) {
        // Lets the same loops walk a row or a column of the packed array.
        auto at = [&](int i) -> double& { return rows ? v[l * w + i] : v[i * w + l]; };
        double sum = 0;
        // Past the ends the edge value is repeated, so the window always holds 2r + 1 samples. For
        // r = 1 the first sum is v0 + v0 + v1.
        for (int i = -r; i <= r; ++i) sum += at(std::clamp(i, 0, length - 1));
        for (int i = 0; i < length; ++i) {
            line[i] = sum / (2 * r + 1);
            sum += at(std::min(i + r + 1, length - 1)) - at(std::max(i - r, 0));
        }
        // Copied back only now, because the sliding sum still needs the unblurred values.
        for (int i = 0; i < length; ++i) at(i) = line[i];
    }
}

// Three box passes each way: close to a gaussian blur of about `radius` pixels.
void blurA8(cairo_surface_t* s, double radius) {
    // A radius of 4 gives boxes of r = 2, five samples wide; below 1 it rounds to 0 and the mask
    // stays sharp. blurMargin uses the same rounding and must change with it.
    const int r = std::max(0, static_cast<int>(std::lround(radius / 2)));
    if (r == 0) return;
    // Cairo must finish its pending drawing before the pixels are read directly, and be told of
    // the change by the mark_dirty at the end.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Doubles keep six passes from adding up rounding errors. The copy is packed, while the
    // surface's rows are stride bytes apart.
    std::vector<double> v(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) v[y * w + x] = data[y * stride + x];
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(v, w, h, r, true);
        boxPass(v, w, h, r, false);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[y * stride + x] = static_cast<unsigned char>(std::lround(std::clamp(v[y * w + x], 0.0, 255.0)));
    cairo_surface_mark_dirty(s);
}

// The filled shape (or everything but the shape when `inverted`) as an A8 surface covering
// the shape's device-space box plus `margin` pixels, placed at (x, y) in device space.
struct Mask {
    Surface surface;
    double x = 0, y = 0;
};

// Calls the shape twice, first on cr to measure it and then on the mask's own context to fill it,
// so the shape must add the same path each time. The path is not part of what cairo_save keeps: a
// path already begun on cr is lost.
Mask shapeMask(cairo_t* cr, const std::function<void(cairo_t*)>& shape, bool inverted, double margin) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    double ux1, uy1, ux2, uy2;
    cairo_fill_extents(cr, &ux1, &uy1, &ux2, &uy2);
    cairo_new_path(cr);
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    // Under a rotation any corner of the user-space box can be the outermost one, so all four are
    // transformed, as for the fanned cards of the win animation.
    for (auto [cx, cy] : {std::pair{ux1, uy1}, std::pair{ux2, uy1}, std::pair{ux1, uy2}, std::pair{ux2, uy2}}) {
        cairo_user_to_device(cr, &cx, &cy);
        x1 = std::min(x1, cx), y1 = std::min(y1, cy), x2 = std::max(x2, cx), y2 = std::max(y2, cy);
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_restore(cr);

    Mask mask;
    // The origin is rounded down to a whole pixel and the size up: a shape from 10.4 to 50.2 with
    // margin 8 starts at 2 and is ceil(58.2 - 2) = 57 px wide. The minimum of 1 keeps the surface
    // valid for an empty shape.
    mask.x = std::floor(x1 - margin);
    mask.y = std::floor(y1 - margin);
    const int w = std::max(1, static_cast<int>(std::ceil(x2 + margin - mask.x)));
    const int h = std::max(1, static_cast<int>(std::ceil(y2 + margin - mask.y)));
    mask.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    cairo_t* mc = cairo_create(mask.surface.get());
    // Fills the whole mask first, then the shape cuts its hole out of it with the clear operator.
    if (inverted) {
        cairo_paint(mc);
        cairo_set_operator(mc, CAIRO_OPERATOR_CLEAR);
    }
    cairo_matrix_t shift, placed;
    cairo_matrix_init_translate(&shift, -mask.x, -mask.y);
    // The order matters: m takes user units to device pixels, then shift moves the mask's origin
    // to 0, 0.
    cairo_matrix_multiply(&placed, &m, &shift);
    cairo_set_matrix(mc, &placed);
    shape(mc);
    cairo_fill(mc);
    cairo_destroy(mc);
    return mask;
}

// Room around a shape for a blur of `radius` pixels (three box passes of half that each way).
double blurMargin(double radius) { return 3 * std::lround(radius / 2) + 2; }

double deviceLength(cairo_t* cr, double length) {
    // Measures along the x axis only. At scale 2 a length of 4 becomes 8, and a rotation leaves it
    // unchanged because of the hypot.
    double dx = length, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return std::hypot(dx, dy);
}

}  // namespace

// The shadow is painted under the whole shape and not just around it, so the shape itself must be
// drawn afterwards.
void dropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy,
                double blur, double alpha) {
    const double radius = deviceLength(cr, blur);
    Mask mask = shapeMask(cr, shape, false, blurMargin(radius));
    blurA8(mask.surface.get(), radius);
    // Transformed as a distance, so translation is ignored but scale and rotation apply: the
    // shadow of a turned card falls in the card's own direction.
    cairo_user_to_device_distance(cr, &dx, &dy);
    cairo_save(cr);
    // The mask is already in device pixels; the current matrix would transform it a second time.
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_mask_surface(cr, mask.surface.get(), mask.x + dx, mask.y + dy);
    cairo_restore(cr);
}

// Blurs a mask of everything outside the shape and paints it clipped to the inside, so darkness
// creeps in from the edges. Call it after the shape's fill, which would otherwise cover it.
void innerShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double depth,
                 double alpha) {
    const double radius = deviceLength(cr, depth * 1.5);
    // The downward shift makes the top edge the darkest: depth 5 gives a blur of 7.5 and a shift
    // of 3.
    double dx = 0, dy = depth * 0.6;
    cairo_user_to_device_distance(cr, &dx, &dy);
    // The margin also covers the offset, so the shifted mask still reaches every inside edge.
    Mask mask = shapeMask(cr, shape, true, blurMargin(radius) + std::hypot(dx, dy));
    blurA8(mask.surface.get(), radius);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // The clip stays where it was set, in device space, when the matrix is reset.
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_mask_surface(cr, mask.surface.get(), mask.x + dx, mask.y + dy);
    cairo_restore(cr);
}

// ---- the felt ----

namespace {

// A w x h surface of grey noise, light and dark specks up to `strength` alpha.
Surface noiseSurface(int w, int h, double strength, std::minstd_rand& random) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_surface_flush(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    for (int y = 0; y < h; ++y) {
        // ARGB32 pixels are whole 32-bit words in native byte order, so the shifts below work on
        // either endianness.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const double v = (random() % 2001) / 1000.0 - 1.0;  // -1 .. 1
            // With strength 0.07 a v of 0.5 gives alpha 9 and the pixel 0x09090909, a faint white;
            // -0.5 gives 0x09000000, a faint black. Colour channels may not exceed alpha in this
            // format.
            const auto a = static_cast<std::uint32_t>(std::lround(std::abs(v) * strength * 255));
            const std::uint32_t c = v > 0 ? a : 0;  // premultiplied white or black
            row[x] = (a << 24) | (c << 16) | (c << 8) | c;
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

void paintNoise(cairo_t* cr, double x, double y, double w, double h, int cell, double strength,
                std::minstd_rand& random) {
    // The extra cell gives the bilinear filter a neighbour at the right and bottom edges, where it
    // would otherwise fade to transparent. A width of 800 with cells of 32 takes 25 + 1.
    const int nw = static_cast<int>(std::ceil(w / cell)) + 1;
    const int nh = static_cast<int>(std::ceil(h / cell)) + 1;
    Surface noise = noiseSurface(nw, nh, strength, random);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, cell, cell);
    cairo_set_source_surface(cr, noise.get(), 0, 0);
    // Smoothing melts large cells into soft patches; at one pixel per cell the specks are copied
    // as they are.
    cairo_pattern_set_filter(cairo_get_source(cr), cell > 1 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

void paintFelt(cairo_t* cr, double x, double y, double w, double h, Colour base,
               std::uint32_t seed) {
    // The standard fixes this generator's sequence, so a seed gives the same specks on every
    // platform. Both noise layers draw from it in turn: swapping them or changing a size changes
    // the felt.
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
    // On 800 x 480 the radius is 578 and the farthest corners lie 479 from the centre, at 0.83 of
    // it, so they darken to an alpha of about 0.26 and the last stop is never reached.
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

// ---- text ----

namespace {

struct LayoutDeleter {
    // A layout is reference counted by GObject; the unique_ptr holds the one reference gained at
    // creation.
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Grey antialiasing without hinting, so glyph shapes do not depend on the machine's settings.
void setFontOptions(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Fixed, so that shaping and font choice do not follow the machine's locale.
    pango_context_set_language(context, pango_language_from_string("en"));
}

// A missing font would silently give way to another and the pack would differ from machine to
// machine: every font the pictures name must be the one fontconfig finds.
void requireFont(PangoContext* context, const std::string& name, const PangoFontDescription* wanted) {
    static std::set<std::string> found;
    // Checked once per font string in a run. Only fonts that passed are stored, so a missing one
    // throws again at each use.
    if (found.count(name)) return;
    PangoFont* font = pango_context_load_font(context, wanted);
    PangoFontDescription* got = font ? pango_font_describe(font) : nullptr;
    const char* family = got ? pango_font_description_get_family(got) : nullptr;
    const bool same = family && g_ascii_strcasecmp(family, pango_font_description_get_family(wanted)) == 0;
    // Copied because the family text belongs to the description freed on the next line.
    const std::string chosen = family ? family : "nothing";
    if (got) pango_font_description_free(got);
    if (font) g_object_unref(font);
    if (!same) throw std::runtime_error("font \"" + name + "\" is not installed (fontconfig offers " + chosen + ")");
    found.insert(name);
}

Layout makeLayout(cairo_t* cr, const std::string& text, double w, const TextStyle& style) {
    Layout layout(pango_cairo_create_layout(cr));
    setFontOptions(pango_layout_get_context(layout.get()));
    // The context was altered behind the layout's back, so the layout has to drop what it derived
    // from the old options.
    pango_layout_context_changed(layout.get());
    PangoFontDescription* font = pango_font_description_from_string(style.font.c_str());
    requireFont(pango_layout_get_context(layout.get()), style.font, font);
    // An absolute size is in pixels and so independent of any dpi setting; 12 becomes 12 * 1024
    // Pango units.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    // Markup needs its special characters escaped, while plain text may hold a bare ampersand, as
    // "Save & Exit" does.
    if (style.markup)
        pango_layout_set_markup(layout.get(), text.c_str(), -1);
    else
        pango_layout_set_text(layout.get(), text.c_str(), -1);
    // Only wrapped text gets a width. Otherwise the layout keeps its natural width, which drawText
    // then shrinks or aligns itself.
    if (style.wrap) {
        pango_layout_set_width(layout.get(), static_cast<int>(w * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
        pango_layout_set_line_spacing(layout.get(), static_cast<float>(style.lineSpacing));
        const PangoAlignment a = style.align == Align::Left    ? PANGO_ALIGN_LEFT
                                 : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                               : PANGO_ALIGN_CENTER;
        pango_layout_set_alignment(layout.get(), a);
    }
    return layout;
}

// A scratch context for measuring text outside a drawing.
struct Scratch {
    // Must stay declared before cr, whose initialiser uses it.
    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)};
    cairo_t* cr = cairo_create(surface.get());
    ~Scratch() { cairo_destroy(cr); }
};

}  // namespace

// Returns the logical height in whole pixels. For unwrapped text w has no effect, and the
// shrinking that drawText may apply is not included.
double textHeight(const std::string& text, double w, const TextStyle& style) {
    Scratch scratch;
    Layout layout = makeLayout(scratch.cr, text, w, style);
    int pw = 0, ph = 0;
    pango_layout_get_pixel_size(layout.get(), &pw, &ph);
    return ph;
}

void releaseTextCaches() {
    // Pango's font map holds cairo and fontconfig objects, so it goes first and fontconfig last.
    // Call this only when no context, surface or layout is left, as cairo's reset requires.
    pango_cairo_font_map_set_default(nullptr);
    cairo_debug_reset_static_data();
    FcFini();
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
              const TextStyle& style) {
    Layout layout = makeLayout(cr, text, w, style);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    // Shrinks a single line that is too wide and never enlarges: 200 px of text in a 150 px box
    // gets 0.75, so a height of 24 becomes 18. Wrapped text is not shrunk, even if it is taller
    // than h.
    const double fit = (!style.wrap && logical.width > w) ? w / logical.width : 1.0;
    const double tw = logical.width * fit, th = logical.height * fit;
    double tx = x;
    // Wrapped text is aligned by Pango within its width of w and starts at x.
    if (!style.wrap) {
        if (style.align == Align::Centre) tx = x + (w - tw) / 2;
        if (style.align == Align::Right) tx = x + w - tw;
        tx -= logical.x * fit;
    }
    const double ty = style.valign == VAlign::Middle ? y + (h - th) / 2 : y;

    // Gives the glyphs as a path, so that the shadow, the outline and the fill share one shape.
    auto trace = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, tx, ty);
        cairo_scale(c, fit, fit);
        cairo_move_to(c, 0, 0);
        // The layout was created for cr, but the shadow also traces it on the mask's context, so
        // it is matched to the target each time.
        pango_cairo_update_layout(c, layout.get());
        pango_cairo_layout_path(c, layout.get());
        cairo_restore(c);
    };
    if (style.shadow > 0) dropShadow(cr, trace, 0, style.shadow, style.shadow * 1.5, 0.45);
    cairo_save(cr);
    trace(cr);
    if (style.outline > 0) {
        setColour(cr, style.outlineColour);
        // A stroke lies half inside the edge and the fill then covers that half, so double width
        // leaves `outline` pixels showing. The trace has restored its scale by now, so shrunken
        // text keeps the full outline.
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, style.colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- buttons and panels ----

ButtonStyle greenButton() { return {}; }

// The other colour styles set only what differs from the default ButtonStyle, which greenButton
// returns as it is.
ButtonStyle goldButton() {
    ButtonStyle s;
    s.top = hex(0xFFD966);
    s.bottom = hex(0xE09A12);
    s.border = hex(0x8A5A08);
    s.text = hex(0x4A2A06);
    return s;
}

ButtonStyle blueButton() {
    ButtonStyle s;
    s.top = hex(0x5AAEF2);
    s.bottom = hex(0x1F62B5);
    s.border = hex(0x123E78);
    return s;
}

ButtonStyle redButton() {
    ButtonStyle s;
    s.top = hex(0xF26A5A);
    s.bottom = hex(0xB5261F);
    s.border = hex(0x781612);
    return s;
}

ButtonStyle greyButton() {
    ButtonStyle s;
    s.top = hex(0xB8BEC6);
    s.bottom = hex(0x6E7680);
    s.border = hex(0x3E444C);
    return s;
}

namespace {

Colour dimmed(Colour c) {
    // Brightness weighted by the eye's response, then mixed 70 to 30 with the colour: pure red has
    // grey 0.3 and becomes 0.51, 0.21, 0.21.
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return {grey * 0.7 + c.r * 0.3, grey * 0.7 + c.g * 0.3, grey * 0.7 + c.b * 0.3, c.a};
}

}  // namespace

void drawButton(cairo_t* cr, double x, double y, double w, double h, const std::string& label,
                ButtonState state, const ButtonStyle& style, const ButtonIcon& icon) {
    const bool pressed = state == ButtonState::Selected;
    const bool off = state == ButtonState::Unselected;
    // The body is smaller than the picture to leave room for border and shadow: 190 x 62 gives 184
    // x 54. Pressing moves it down 2 px, which the 6 px below it allow for.
    const double bx = x + 3, bw = w - 6, bh = h - 8;
    const double by = y + 2 + (pressed ? 2 : 0);
    Colour top = style.top, bottom = style.bottom, border = style.border, ink = style.text;
    if (pressed) {
        top = shade(top, -0.2);
        bottom = shade(bottom, -0.2);
    }
    if (off) {
        top = withAlpha(dimmed(top), 0.75);
        bottom = withAlpha(dimmed(bottom), 0.75);
        border = withAlpha(dimmed(border), 0.75);
        ink = withAlpha(dimmed(ink), 0.7);
    }
    auto body = [&](cairo_t* c) { roundedRect(c, bx, by, bw, bh, style.radius); };

    // A switched-off button is translucent, and a shadow beneath it would show through.
    if (!off) dropShadow(cr, body, 0, pressed ? 1 : 3, pressed ? 2 : 4, pressed ? 0.3 : 0.4);
    body(cr);
    setVerticalGradient(cr, by, by + bh, top, bottom);
    cairo_fill(cr);
    if (pressed) innerShadow(cr, body, 5, 0.55);
    if (!off) {
        // The gloss on the upper half.
        roundedRect(cr, bx + 3, by + 2.5, bw - 6, bh * 0.48, style.radius - 2);
        setVerticalGradient(cr, by, by + bh * 0.5, withAlpha(palette::white, pressed ? 0.12 : 0.38),
                            withAlpha(palette::white, 0.04));
        cairo_fill(cr);
    }
    // Traced again because the fills used up the path, and stroked last so that the border lies
    // over the gloss and the inner shadow.
    body(cr);
    setColour(cr, border);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // For a 54 px body the padding is 8.1 and the font at most 29.7 px. Icon and label get the
    // same box, so with both given the label is drawn over the icon.
    const double pad = std::min(bh * 0.15, 10.0);
    if (icon) icon(cr, bx + pad, by + pad, bw - 2 * pad, bh - 2 * pad, ink);
    if (!label.empty()) {
        TextStyle text;
        text.font = style.font;
        text.size = std::min(style.fontSize, bh * 0.55);
        text.colour = ink;
        text.outline = off ? 0 : 1.2;
        text.outlineColour = withAlpha(shade(style.border, -0.3), 0.55);
        drawText(cr, label, bx + pad, by, bw - 2 * pad, bh, text);
    }
}

std::vector<Picture> buttonPictures(const std::string& stem, int w, int h, const std::string& label,
                                    const ButtonStyle& style, bool withUnselected,
                                    const ButtonIcon& icon) {
    auto one = [&](const char* suffix, ButtonState state) {
        // The painter copies all it uses, since the picture carries it beyond this call; the
        // enclosing lambda may hold references because it is used only here.
        return png(stem + suffix, w, h, [=](cairo_t* cr, int pw, int ph) {
            drawButton(cr, 0, 0, pw, ph, label, state, style, icon);
        });
    };
    std::vector<Picture> pictures{one("_normal", ButtonState::Normal),
                                  one("_selected", ButtonState::Selected)};
    if (withUnselected) pictures.push_back(one("_unselected", ButtonState::Unselected));
    return pictures;
}

void drawPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    auto outer = [&](cairo_t* c) { roundedRect(c, x, y, w, h, radius); };
    dropShadow(cr, outer, 0, 6, 10, 0.5);
    outer(cr);
    setVerticalGradient(cr, y, y + h, shade(palette::wood, 0.15), palette::woodDark);
    cairo_fill(cr);
    const double rim = 7;
    auto inner = [&](cairo_t* c) {
        // Taking the rim off the radius keeps both corners concentric, 20 outside and 13 inside,
        // with at least 2 for small radii.
        roundedRect(c, x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::max(2.0, radius - rim));
    };
    inner(cr);
    setVerticalGradient(cr, y + rim, y + h - rim, palette::cream, palette::parchment);
    cairo_fill(cr);
    innerShadow(cr, inner, 4, 0.35);
    // innerShadow leaves no path behind, so the outline is traced anew for the gold line, which
    // covers the seam between wood and parchment.
    inner(cr);
    setColour(cr, withAlpha(palette::goldDark, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace assetgen

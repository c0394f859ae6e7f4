#include "tools/assetgen/Text.h"

#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Shadows.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <atomic>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>

namespace assetgen {

namespace {

struct LayoutDeleter {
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
    pango_context_set_language(context, pango_language_from_string("en"));
}

// A missing font would silently give way to another and the pack would differ from machine to
// machine: every font the pictures name must be the one fontconfig finds.
void requireFont(PangoContext* context, const std::string& name,
                 const PangoFontDescription* wanted) {
    static std::set<std::string> found;
    if (found.count(name)) return;
    PangoFont* font = pango_context_load_font(context, wanted);
    PangoFontDescription* got = font ? pango_font_describe(font) : nullptr;
    const char* family = got ? pango_font_description_get_family(got) : nullptr;
    const bool same =
        family && g_ascii_strcasecmp(family, pango_font_description_get_family(wanted)) == 0;
    const std::string chosen = family ? family : "nothing";
    if (got) pango_font_description_free(got);
    if (font) g_object_unref(font);
    if (!same)
        throw std::runtime_error("font \"" + name + "\" is not installed (fontconfig offers " +
                                 chosen + ")");
    found.insert(name);
}

Layout makeLayout(cairo_t* cr, const std::string& text, double w, const TextStyle& style) {
    Layout layout(pango_cairo_create_layout(cr));
    setFontOptions(pango_layout_get_context(layout.get()));
    pango_layout_context_changed(layout.get());
    PangoFontDescription* font = pango_font_description_from_string(style.font.c_str());
    requireFont(pango_layout_get_context(layout.get()), style.font, font);
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    if (style.markup)
        pango_layout_set_markup(layout.get(), text.c_str(), -1);
    else
        pango_layout_set_text(layout.get(), text.c_str(), -1);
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
    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)};
    cairo_t* cr = cairo_create(surface.get());
    ~Scratch() { cairo_destroy(cr); }
};

} // namespace

double textHeight(const std::string& text, double w, const TextStyle& style) {
    Scratch scratch;
    Layout layout = makeLayout(scratch.cr, text, w, style);
    int pw = 0, ph = 0;
    pango_layout_get_pixel_size(layout.get(), &pw, &ph);
    return ph;
}

void releaseTextCaches() {
    // Pango's font-loading thread holds the font map until that thread has ended, which a
    // busy machine can delay past the end of the drawing; while the map lives, its fonts do,
    // and cairo's reset and fontconfig's end would abort on them. So wait a little for the map
    // to go: for its finalizing to end, whose last step drops the map's data, on whichever
    // thread lets the map go (a weak reference is told before the fonts are freed).
    static std::atomic<bool> fontMapGone{false};
    g_object_set_data_full(G_OBJECT(pango_cairo_font_map_get_default()), "assetgen-finalized",
                           &fontMapGone, [](gpointer) { fontMapGone = true; });
    pango_cairo_font_map_set_default(nullptr);
    for (int waited = 0; !fontMapGone && waited < 2000; ++waited) g_usleep(1000);
    if (!fontMapGone) {
        std::cerr << "assetgen: the font map is still in use at exit; its caches are left\n";
        return;
    }
    cairo_debug_reset_static_data();
    FcFini();
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
              const TextStyle& style) {
    Layout layout = makeLayout(cr, text, w, style);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    const double fit = (!style.wrap && logical.width > w) ? w / logical.width : 1.0;
    const double tw = logical.width * fit, th = logical.height * fit;
    double tx = x;
    if (!style.wrap) {
        if (style.align == Align::Centre) tx = x + (w - tw) / 2;
        if (style.align == Align::Right) tx = x + w - tw;
        tx -= logical.x * fit;
    }
    const double ty = style.valign == VAlign::Middle ? y + (h - th) / 2 : y;

    auto trace = [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, tx, ty);
        cairo_scale(c, fit, fit);
        cairo_move_to(c, 0, 0);
        pango_cairo_update_layout(c, layout.get());
        pango_cairo_layout_path(c, layout.get());
        cairo_restore(c);
    };
    if (style.shadow > 0) dropShadow(cr, trace, 0, style.shadow, style.shadow * 1.5, 0.45);
    cairo_save(cr);
    trace(cr);
    if (style.outline > 0) {
        setColour(cr, style.outlineColour);
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, style.colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace assetgen

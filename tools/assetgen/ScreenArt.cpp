/*
 * Maps design coordinates to background pixels and paints the text, boards and icons that menu and
 * dialog screens have in common. The drawing functions paint at once on the cairo context they are
 * given, so the order of calls decides what covers what. The icon makers draw nothing themselves:
 * they return functions that paint once a button face supplies a box and an ink colour, and one
 * such function can be wrapped in another.
 */
#include "tools/assetgen/ScreenArt.h"

#include "tools/assetgen/Manifest.h"

#include <cmath>

namespace assetgen {

// Design x 240 lands on the middle of any width: at 1120, 240 gives 560 and 283 gives 560 + 43 *
// 1.5 = 624.5.
double menuX(double designX, double width) {
    return width / 2 + (designX - 240) * 1.5;
}

// Flips the axis, since cairo's y grows downwards: 245 gives 480 - 367.5 = 112.5.
double menuY(double designY) {
    return kScreenHeight - designY * 1.5;
}

void drawTitle(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
               double size) {
    TextStyle title;
    title.font = "DejaVu Serif Bold";
    title.size = size;
    title.colour = palette::gold;
    // The floor keeps the rim visible on small titles: up to size 45 it stays 1.5.
    title.outline = std::max(1.5, size / 30);
    title.outlineColour = withAlpha(palette::woodDark, 0.95);
    title.shadow = std::max(2.0, size / 16);
    drawText(cr, text, x, y, w, h, title);
}

void drawPanelTitle(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                    double size) {
    TextStyle title;
    title.font = "DejaVu Serif Bold";
    title.size = size;
    title.colour = hex(0x7A2410);
    title.outline = 0.8;
    title.outlineColour = withAlpha(palette::gold, 0.5);
    drawText(cr, text, x, y, w, h, title);
}

// The size drops by 0.5 until the measured height fits, but not once it is 8 or less. Text still
// too tall then overflows equally above and below, as (h - th) / 2 turns negative.
void drawPanelText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                   double size, Align align) {
    TextStyle body;
    body.font = "DejaVu Sans";
    body.size = size;
    body.colour = palette::ink;
    body.wrap = true;
    // A literal & or < in the text must arrive escaped.
    body.markup = true;
    body.lineSpacing = 1.1;
    body.align = align;
    while (body.size > 8 && textHeight(text, w, body) > h) body.size -= 0.5;
    const double th = textHeight(text, w, body);
    body.valign = VAlign::Top;
    drawText(cr, text, x, y + (h - th) / 2, w, th, body);
}

void drawDarkBoard(cairo_t* cr, double x, double y, double w, double h, double radius) {
    auto board = [&](cairo_t* c) { roundedRect(c, x, y, w, h, radius); };
    dropShadow(cr, board, 0, 4, 10, 0.5);
    board(cr);
    setVerticalGradient(cr, y, y + h, withAlpha(hex(0x0B2814), 0.85),
                        withAlpha(hex(0x04140A), 0.9));
    cairo_fill(cr);
    // The 2 px line is centred on this path, so the rim covers 3 to 5 px inside the board's edge.
    roundedRect(cr, x + 4, y + 4, w - 8, h - 8, radius - 3);
    setColour(cr, withAlpha(palette::gold, 0.75));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawScrim(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.03, 0.55);
    cairo_fill(cr);
}

ButtonIcon backArrowIcon() {
    return [](cairo_t* cr, double x, double y, double, double h, Colour ink) {
        // The width is ignored: the arrow is s wide and starts 0.05 s from the left edge.
        const double s = h * 0.62, cx = x + s * 0.55, cy = y + h / 2;
        cairo_move_to(cr, cx - s / 2, cy);
        cairo_line_to(cr, cx + s * 0.05, cy - s / 2);
        cairo_line_to(cr, cx + s * 0.05, cy - s / 5);
        cairo_line_to(cr, cx + s / 2, cy - s / 5);
        cairo_line_to(cr, cx + s / 2, cy + s / 5);
        cairo_line_to(cr, cx + s * 0.05, cy + s / 5);
        cairo_line_to(cr, cx + s * 0.05, cy + s / 2);
        cairo_close_path(cr);
        setColour(cr, ink);
        cairo_fill(cr);
    };
}

ButtonIcon starIcon() {
    return [](cairo_t* cr, double x, double y, double, double h, Colour) {
        // An upright star reaches r above its centre but only about 0.81 r below, so the centre
        // moves down a little to look level.
        const double r = h * 0.42, cx = x + r, cy = y + h / 2 + r * 0.08;
        for (int i = 0; i < 10; ++i) {
            // Starts at the top and steps 36 degrees, with outer points on even i and inner ones
            // on odd i.
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double ri = i % 2 ? r * 0.45 : r;
            if (i == 0)
                cairo_move_to(cr, cx + ri * std::cos(a), cy + ri * std::sin(a));
            else
                cairo_line_to(cr, cx + ri * std::cos(a), cy + ri * std::sin(a));
        }
        cairo_close_path(cr);
        setColour(cr, palette::gold);
        cairo_fill_preserve(cr);
        setColour(cr, palette::goldDark);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    };
}

ButtonIcon iconAndLabel(ButtonIcon icon, std::string label, double size) {
    return [icon, label, size](cairo_t* cr, double x, double y, double w, double h, Colour ink) {
        icon(cr, x, y, h, h, ink);
        TextStyle text;
        text.size = std::min(size, h * 0.8);
        text.colour = ink;
        // Translucent ink gets no outline, which would otherwise show through the letters.
        text.outline = ink.a < 1 ? 0 : 1.0;
        text.outlineColour = withAlpha(palette::black, 0.35);
        drawText(cr, label, x + h, y, w - h, h, text);
    };
}

std::vector<Picture> insetButtonPictures(const std::string& stem, int w, int h, int margin,
                                         const std::string& label, const ButtonStyle& style,
                                         bool withUnselected, const ButtonIcon& icon) {
    auto one = [&](const char* suffix, ButtonState state) {
        // Copies the label, style and icon, so the painter can run after this function has
        // returned.
        return png(stem + suffix, w, h, [=](cairo_t* cr, int pw, int ph) {
            drawButton(cr, margin, 0, pw - 2 * margin, ph, label, state, style, icon);
        });
    };
    std::vector<Picture> pictures{one("_normal", ButtonState::Normal),
                                  one("_selected", ButtonState::Selected)};
    if (withUnselected) pictures.push_back(one("_unselected", ButtonState::Unselected));
    return pictures;
}

} // namespace assetgen

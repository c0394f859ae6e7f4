/*
 * Draws button faces in layers and wraps them as pictures, one for each state. The colour
 * functions return a ButtonStyle, drawButton turns style and state into colours, offsets and
 * shadows, and buttonPictures binds these arguments into drawing functions under suffixed names.
 * The order of painting matters: shadow, face, inner shadow, gloss, border, then icon and label on
 * top.
 */
#include "tools/assetgen/Buttons.h"

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/Paths.h"
#include "tools/assetgen/Shadows.h"
#include "tools/assetgen/Text.h"

#include <algorithm>

namespace assetgen {

// The default values of ButtonStyle are the green button; the other styles change only what
// differs from it, so a new default there reaches them too.
ButtonStyle greenButton() {
    return {};
}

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

// Mixes 70 % of the colour's weighted grey with 30 % of the colour itself, leaving alpha alone.
// Pure red (1, 0, 0) has grey 0.3 and becomes (0.51, 0.21, 0.21).
Colour dimmed(Colour c) {
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return {grey * 0.7 + c.r * 0.3, grey * 0.7 + c.g * 0.3, grey * 0.7 + c.b * 0.3, c.a};
}

} // namespace

void drawButton(cairo_t* cr, double x, double y, double w, double h, const std::string& label,
                ButtonState state, const ButtonStyle& style, const ButtonIcon& icon) {
    const bool pressed = state == ButtonState::Selected;
    const bool off = state == ButtonState::Unselected;
    // The face is 6 narrower and 8 lower in height than the box. Raised, it leaves 2 above and 6
    // below for the shadow; pressed, it moves down and leaves 4 on each side.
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
    // Filling and stroking use up cairo's current path, so the outline is a function that can lay
    // it down again for each layer.
    auto body = [&](cairo_t* c) { roundedRect(c, bx, by, bw, bh, style.radius); };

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
    body(cr);
    setColour(cr, border);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // 15 % of the face's height, at most 10: a button 48 high has a face of 40 and a pad of 6.
    const double pad = std::min(bh * 0.15, 10.0);
    if (icon) icon(cr, bx + pad, by + pad, bw - 2 * pad, bh - 2 * pad, ink);
    if (!label.empty()) {
        TextStyle text;
        text.font = style.font;
        // Low buttons shrink the label: a face 40 high gives 22 where the style asks for 26.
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
        // Captures by copy, because the drawing function can be called after buttonPictures has
        // returned, when the caller's label, style and icon may be gone.
        return png(stem + suffix, w, h, [=](cairo_t* cr, int pw, int ph) {
            drawButton(cr, 0, 0, pw, ph, label, state, style, icon);
        });
    };
    std::vector<Picture> pictures{one("_normal", ButtonState::Normal),
                                  one("_selected", ButtonState::Selected)};
    if (withUnselected) pictures.push_back(one("_unselected", ButtonState::Unselected));
    return pictures;
}

} // namespace assetgen

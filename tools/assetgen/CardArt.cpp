/*
 * Draws playing cards from vector shapes with cairo: suits, faces and backs, at whatever size the
 * caller asks for. Suits are outlined in a unit box; suitPath scales and places them, and drawSuit
 * fills the result. drawCardFace lays paper, then the index in the top corners, then one large
 * suit or a court panel below; drawCardBack uses the same paper under a lattice and an emblem.
 * Most measures are multiples of k, the card's width divided by 70, so the design scales with the
 * width.
 */
#include "tools/assetgen/CardArt.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetgen {

namespace {

// Suit shapes in a unit box: x and y from -0.5 to 0.5, y growing downwards.
void unitHeart(cairo_t* cr) {
    // Starts at the bottom tip and runs up the left half and down the right, whose control points
    // mirror the left ones. A change on one side needs its twin with the sign of x turned.
    cairo_move_to(cr, 0, 0.46);
    cairo_curve_to(cr, -0.16, 0.28, -0.5, 0.08, -0.5, -0.17);
    cairo_curve_to(cr, -0.5, -0.37, -0.36, -0.48, -0.23, -0.48);
    cairo_curve_to(cr, -0.1, -0.48, -0.02, -0.39, 0, -0.28);
    cairo_curve_to(cr, 0.02, -0.39, 0.1, -0.48, 0.23, -0.48);
    cairo_curve_to(cr, 0.36, -0.48, 0.5, -0.37, 0.5, -0.17);
    cairo_curve_to(cr, 0.5, 0.08, 0.16, 0.28, 0, 0.46);
    cairo_close_path(cr);
}

void unitDiamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.28, 0.25, -0.13, 0.4, 0);
    cairo_curve_to(cr, 0.25, 0.13, 0.12, 0.28, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.28, -0.25, 0.13, -0.4, 0);
    cairo_curve_to(cr, -0.25, -0.13, -0.12, -0.28, 0, -0.5);
    cairo_close_path(cr);
}

// The stem shared by spades and clubs: a flared foot under the centre.
void unitStem(cairo_t* cr) {
    // Begins at y 0.05, well inside the body above it, so no gap shows between the two. It runs
    // down the left side and back up the right, counterclockwise on screen.
    cairo_move_to(cr, -0.035, 0.05);
    cairo_curve_to(cr, -0.04, 0.3, -0.12, 0.42, -0.24, 0.5);
    cairo_line_to(cr, 0.24, 0.5);
    cairo_curve_to(cr, 0.12, 0.42, 0.04, 0.3, 0.035, 0.05);
    cairo_close_path(cr);
}

void unitSpade(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, -0.14, -0.32, -0.5, -0.14, -0.5, 0.1);
    cairo_curve_to(cr, -0.5, 0.28, -0.36, 0.37, -0.24, 0.37);
    // The lower edge rises to a notch at (0, 0.2), which the stem covers.
    cairo_curve_to(cr, -0.12, 0.37, -0.04, 0.3, 0, 0.2);
    cairo_curve_to(cr, 0.04, 0.3, 0.12, 0.37, 0.24, 0.37);
    cairo_curve_to(cr, 0.36, 0.37, 0.5, 0.28, 0.5, 0.1);
    cairo_curve_to(cr, 0.5, -0.14, 0.14, -0.32, 0, -0.5);
    cairo_close_path(cr);
    unitStem(cr);
}

// Every part of a club turns the same way as the stem, so that with the winding fill rule
// overlaps add up instead of cutting holes.
void unitClub(cairo_t* cr) {
    const double r = 0.232;
    for (auto [x, y] : {std::pair{0.0, -0.27}, std::pair{-0.255, 0.09}, std::pair{0.255, 0.09}}) {
        // Starts afresh for each circle; otherwise cairo would join the previous point to the
        // start of the arc with a line.
        cairo_new_sub_path(cr);
        // With y growing downwards, falling angles run counterclockwise on screen, as the stem
        // does.
        cairo_arc_negative(cr, x, y, r, 0, -2 * M_PI);
        cairo_close_path(cr);
    }
    cairo_new_sub_path(cr);
    // This diamond fills the gap that the three circles leave between them.
    cairo_move_to(cr, 0, -0.16);
    cairo_line_to(cr, -0.17, 0.08);
    cairo_line_to(cr, 0, 0.22);
    cairo_line_to(cr, 0.17, 0.08);
    cairo_close_path(cr);
    unitStem(cr);
}

} // namespace

Colour suitColour(int suit) {
    return isRedSuit(suit) ? palette::red : palette::black;
}

std::string rankText(int value) {
    switch (value) {
    case 1:
        return "A";
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    default:
        return std::to_string(value);
    }
}

// Only adds the suit to the current path; the caller fills it. The path survives cairo_restore,
// which puts back the transform but not the path, so later gradients and line widths are in the
// caller's units again.
void suitPath(cairo_t* cr, int suit, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    switch (suit) {
    case SuitHeart:
        unitHeart(cr);
        break;
    case SuitSpade:
        unitSpade(cr);
        break;
    case SuitClub:
        unitClub(cr);
        break;
    // Any value other than the three above is drawn as a diamond.
    default:
        unitDiamond(cr);
        break;
    }
    cairo_restore(cr);
}

void drawSuit(cairo_t* cr, int suit, double cx, double cy, double size) {
    cairo_save(cr);
    // Set here because the club and the spade consist of overlapping parts, which an even-odd rule
    // left by the caller would cut into holes. The restore at the end gives the caller's rule
    // back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    suitPath(cr, suit, cx, cy, size);
    setVerticalGradient(cr, cy - size / 2, cy + size / 2, shade(suitColour(suit), 0.12),
                        shade(suitColour(suit), -0.12));
    cairo_fill(cr);
    cairo_restore(cr);
}

void cardOutline(cairo_t* cr, double x, double y, double w, double h) {
    // The half-unit inset puts a line of width 1 on whole pixels when the card itself lies on
    // them. The corner radius is 8.5 % of the width, so 5.95 for a card 70 wide, and never below
    // 3.
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, std::max(3.0, w * 0.085));
}

namespace {

void drawPaper(cairo_t* cr, double x, double y, double w, double h) {
    cardOutline(cr, x, y, w, h);
    setVerticalGradient(cr, y, y + h, hex(0xFFFFFF), hex(0xF1EEE6));
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x7C7C7C, 0.9));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A small crown for kings (five points) and queens (three points).
void drawCrown(cairo_t* cr, double cx, double cy, double w, int points, Colour ink) {
    const double h = w * 0.55;
    const double left = cx - w / 2, base = cy + h / 2, top = cy - h / 2;
    cairo_move_to(cr, left, base);
    for (int i = 0; i < points; ++i) {
        // Each point has an equal share of the width, with its valley 15 % into the share and its
        // peak in the middle. For a crown 50 wide with five points, the first valley is 1.5 from
        // the left and the first peak 5.
        const double px = left + w * (i + 0.5) / points;
        cairo_line_to(cr, left + w * i / points + w / points * 0.15, cy + h * 0.05);
        cairo_line_to(cr, px, top);
    }
    cairo_line_to(cr, cx + w / 2, cy + h * 0.05);
    cairo_line_to(cr, cx + w / 2, base);
    cairo_close_path(cr);
    setColour(cr, palette::gold);
    cairo_fill_preserve(cr);
    setColour(cr, ink);
    cairo_set_line_width(cr, std::max(0.8, w * 0.06));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The panel covers the height from 34.5 % to 94.5 %, below the index. Its contents are placed by
// fractions of the panel's height: crown, letter, then a small suit near the bottom.
void drawCourt(cairo_t* cr, double x, double y, double w, double h, int suit, int value, double k) {
    const Colour ink = suitColour(suit);
    const double fx = x + w * 0.14, fw = w * 0.72;
    const double fy = y + h * 0.345, fh = h * 0.6;
    roundedRect(cr, fx, fy, fw, fh, 4 * k);
    setVerticalGradient(cr, fy, fy + fh, isRedSuit(suit) ? hex(0xFDEDEA) : hex(0xE9EEF6),
                        isRedSuit(suit) ? hex(0xF6D3CC) : hex(0xCFD9E8));
    cairo_fill_preserve(cr);
    setColour(cr, withAlpha(ink, 0.85));
    cairo_set_line_width(cr, std::max(1.0, 1.4 * k));
    cairo_stroke(cr);
    roundedRect(cr, fx + 2.5 * k, fy + 2.5 * k, fw - 5 * k, fh - 5 * k, 2.5 * k);
    setColour(cr, withAlpha(palette::goldDark, 0.7));
    cairo_set_line_width(cr, std::max(0.6, 0.8 * k));
    cairo_stroke(cr);

    if (value > 11) drawCrown(cr, x + w / 2, fy + fh * 0.17, fw * 0.5, value == 13 ? 5 : 3, ink);
    TextStyle letter;
    letter.font = "DejaVu Serif Bold";
    letter.size = fh * 0.52;
    letter.colour = ink;
    // The jack has no crown, so its letter sits higher in the panel.
    drawText(cr, rankText(value), fx, fy + fh * (value == 11 ? 0.12 : 0.22), fw, fh * 0.5, letter);
    drawSuit(cr, suit, x + w / 2, fy + fh * 0.83, fh * 0.2);
}

} // namespace

void drawCardFace(cairo_t* cr, double x, double y, double w, double h, int suit, int value) {
    // The scale against a card 70 wide: a card 140 wide has k = 2, which doubles margins, index
    // and line widths. The height does not enter into it.
    const double k = w / 70.0;
    drawPaper(cr, x, y, w, h);

    // The index: what a covered column card still shows.
    TextStyle rank;
    // The only rank with two characters takes a condensed font to fit the same index box.
    rank.font = value == 10 ? "DejaVu Sans Condensed Bold" : "DejaVu Sans Bold";
    rank.size = 25 * k;
    rank.colour = suitColour(suit);
    rank.align = Align::Left;
    // The J's hook reaches left of its origin; it keeps the same margin as the other ranks.
    const double rankLeft = (value == 11 ? 6 : 4) * k;
    drawText(cr, rankText(value), x + rankLeft, y + 1 * k, 34 * k, 27 * k, rank);
    drawSuit(cr, suit, x + w - 14 * k, y + 14.5 * k, 19 * k);

    // The space left for the main picture. On a card 70 by 100 it runs from 31 to 96, centred at
    // 63.5; an ace's suit is then 53.3 high and that of a number card 41.6.
    const double areaTop = y + h * 0.31, areaBottom = y + h - 4 * k;
    const double cy = (areaTop + areaBottom) / 2;
    if (value >= 11)
        drawCourt(cr, x, y, w, h, suit, value, k);
    else if (value == 1)
        drawSuit(cr, suit, x + w / 2, cy, (areaBottom - areaTop) * 0.82);
    else
        drawSuit(cr, suit, x + w / 2, cy, (areaBottom - areaTop) * 0.64);
}

void drawCardBack(cairo_t* cr, double x, double y, double w, double h) {
    const double k = w / 70.0;
    drawPaper(cr, x, y, w, h);
    const double m = 4 * k;
    const double ix = x + m, iy = y + m, iw = w - 2 * m, ih = h - 2 * m;
    // Needed twice, since the fill below uses up the path before the clip can take it.
    auto inner = [&](cairo_t* c) { roundedRect(c, ix, iy, iw, ih, 4 * k); };
    inner(cr);
    setVerticalGradient(cr, iy, iy + ih, hex(0x2A5DB8), hex(0x173A7E));
    cairo_fill(cr);

    // A fine lattice, clipped to the inner panel.
    cairo_save(cr);
    inner(cr);
    cairo_clip(cr);
    setColour(cr, withAlpha(hex(0x8FB4F0), 0.35));
    cairo_set_line_width(cr, std::max(0.7, 0.9 * k));
    const double step = 7 * k;
    // Each diagonal moves as far sideways as it goes down, so the first starts a full panel height
    // to the left to reach the lower corner. What runs past the sides is cut by the clip.
    for (double d = -ih; d < iw + ih; d += step) {
        cairo_move_to(cr, ix + d, iy);
        cairo_line_to(cr, ix + d + ih, iy + ih);
        cairo_move_to(cr, ix + d, iy + ih);
        cairo_line_to(cr, ix + d + ih, iy);
    }
    // One stroke for all the lines: the colour is translucent, and separate strokes would add up
    // to brighter spots at the crossings.
    cairo_stroke(cr);
    // Lifts the clip again, which cairo could otherwise only make smaller.
    cairo_restore(cr);

    // A gold frame and a central emblem.
    roundedRect(cr, ix + 3 * k, iy + 3 * k, iw - 6 * k, ih - 6 * k, 3 * k);
    setColour(cr, withAlpha(palette::gold, 0.85));
    cairo_set_line_width(cr, std::max(0.8, 1.1 * k));
    cairo_stroke(cr);
    const double cx = x + w / 2, cy = y + h / 2, r = 13 * k;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setRadialGradient(cr, cx, cy - r * 0.3, r * 1.2, hex(0x3B74D6), hex(0x12306A));
    cairo_fill_preserve(cr);
    setColour(cr, palette::gold);
    cairo_set_line_width(cr, std::max(1.0, 1.4 * k));
    cairo_stroke(cr);
    cairo_save(cr);
    // At 1.1 times the radius the spade stays well inside the disc: 14.3 k against a diameter of
    // 26 k.
    suitPath(cr, SuitSpade, cx, cy - 0.5 * k, r * 1.1);
    setColour(cr, palette::gold);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace assetgen

// The settings screen: the colour disc that turns under a fixed pointer, its overlay, the
// table's edge, a fan of cards and the two buttons. The felt tables themselves are the play
// screen's.
//
// The disc is centred on the window's top-left corner; the pointer's left edge lies 35 design
// units (52.5 px) inside the disc's rim and its top 70 units (105 px) below the window's top.
// Its tip therefore points at the disc along a ray a little below the horizontal, and that ray
// is where the segment of the current colour must be. Rotation is clockwise, so turning the
// disc by +36 degrees brings the segment that lay 36 degrees anticlockwise of the pointer under
// it: the colours run anticlockwise green, magenta, blue, gray, red, twice around.

#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/ScreenArt.h"
#include "tools/assetgen/TableColours.h"

#include <cmath>

namespace assetgen {

namespace {

constexpr int kDisc = 600; // the disc's diameter
constexpr double kRadius = kDisc / 2.0;
constexpr double kHub = 74;  // the overlay's hub covers the disc inside this radius
constexpr double kRim = 292; // the segments end here; the overlay's ring covers the rest
constexpr int kPointer = 64;
constexpr double kTipX = 7, kTipY = 7; // the pointer's tip in its picture

double radians(double degrees) {
    return degrees * M_PI / 180;
}

// Clockwise from the window's x axis (y down), in degrees: where the pointer's tip lies.
double pointerAngle() {
    const double tipX = kRadius - 35 * 1.5 + kTipX;
    const double tipY = 70 * 1.5 + kTipY;
    return std::atan2(tipY, tipX) * 180 / M_PI;
}

void wedgePath(cairo_t* cr, double cx, double cy, double from, double to, double r0, double r1) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r1, radians(from), radians(to));
    cairo_arc_negative(cr, cx, cy, r0, radians(to), radians(from));
    cairo_close_path(cr);
}

void drawSegmentLabel(cairo_t* cr, double cx, double cy, double angle, const std::string& word) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, radians(angle));
    TextStyle label;
    label.size = 21;
    label.colour = palette::cream;
    label.outline = 1.5;
    label.outlineColour = withAlpha(palette::black, 0.55);
    label.shadow = 1.5;
    std::string text = word;
    text[0] = static_cast<char>(std::toupper(text[0]));
    drawText(cr, text, kHub + 40, -16, kRim - kHub - 70, 32, label);
    cairo_restore(cr);
}

void paintDisc(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    const double pointer = pointerAngle();
    for (int k = 0; k < 10; ++k) {
        const TableColour& colour = tableColours[k % 5];
        const double centre = pointer - 36.0 * k;
        cairo_save(cr);
        wedgePath(cr, cx, cy, centre - 18, centre + 18, kHub - 4, kRim);
        cairo_clip(cr);
        // The segment shows the table's own felt, so that the colour under the pointer is
        // the colour the table will have; a light sheen towards the rim domes the disc.
        paintFelt(cr, 0, 0, w, h, colour.felt, 300 + k);
        setRadialGradient(cr, cx, cy, kRim, withAlpha(palette::white, 0),
                          withAlpha(palette::white, 0.14));
        cairo_paint(cr);
        cairo_restore(cr);
        drawSegmentLabel(cr, cx, cy, centre, colour.word);
        // A chip of the colour near the rim, where the pointer's tip rests.
        const double chipR = kRim - 22, a = radians(centre);
        cairo_arc(cr, cx + chipR * std::cos(a), cy + chipR * std::sin(a), 11, 0, 2 * M_PI);
        setColour(cr, shade(colour.felt, 0.45));
        cairo_fill_preserve(cr);
        setColour(cr, withAlpha(palette::cream, 0.9));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Gold spokes between the segments.
    cairo_set_line_width(cr, 3);
    for (int k = 0; k < 10; ++k) {
        const double a = radians(pointer - 36.0 * k + 18);
        cairo_move_to(cr, cx + kHub * std::cos(a), cy + kHub * std::sin(a));
        cairo_line_to(cr, cx + kRim * std::cos(a), cy + kRim * std::sin(a));
    }
    setColour(cr, palette::gold);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, kRim, 0, 2 * M_PI);
    cairo_set_line_width(cr, 4);
    setColour(cr, palette::goldDark);
    cairo_stroke(cr);
}

// The fixed parts over the disc: its hub in the corner and a bronze ring over its edge.
void paintOverlay(cairo_t* cr, int, int) {
    auto ring = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_arc(c, 0, 0, kRadius + 10, 0, M_PI / 2);
        cairo_arc_negative(c, 0, 0, kRim - 2, M_PI / 2, 0);
        cairo_close_path(c);
    };
    dropShadow(cr, ring, 0, 3, 6, 0.45);
    ring(cr);
    setRadialGradient(cr, 0, 0, kRadius + 10, shade(palette::wood, 0.3), palette::woodDark);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, kRadius + 3, 0, M_PI / 2);
    setColour(cr, withAlpha(palette::gold, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    auto hub = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, 0, 0);
        cairo_arc(c, 0, 0, kHub + 4, 0, M_PI / 2);
        cairo_close_path(c);
    };
    dropShadow(cr, hub, 2, 3, 8, 0.55);
    hub(cr);
    setRadialGradient(cr, 18, 18, kHub + 4, palette::gold, palette::goldDark);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, kHub - 6, 0, M_PI / 2);
    setColour(cr, withAlpha(palette::woodDark, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawSuit(cr, SuitHeart, 26, 24, 20);
    drawSuit(cr, SuitSpade, 50, 48, 20);
}

void paintPointer(cairo_t* cr, int, int) {
    auto arrow = [](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, kTipX, kTipY);
        cairo_rotate(c, radians(pointerAngle()));
        cairo_new_path(c);
        cairo_move_to(c, 0, 0);
        cairo_line_to(c, 26, -13);
        cairo_line_to(c, 22, -5);
        cairo_line_to(c, 54, -5);
        cairo_line_to(c, 54, 5);
        cairo_line_to(c, 22, 5);
        cairo_line_to(c, 26, 13);
        cairo_close_path(c);
        cairo_restore(c);
    };
    dropShadow(cr, arrow, 1, 3, 4, 0.5);
    arrow(cr);
    setVerticalGradient(cr, 0, kPointer, hex(0xFFF1B0), palette::goldDark);
    cairo_fill_preserve(cr);
    setColour(cr, palette::woodDark);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The table's wooden edge along the bottom of the screen, with the instruction carved in it.
void paintDeskEdge(cairo_t* cr, int w, int h) {
    cairo_rectangle(cr, 0, 6, w, h - 6);
    setVerticalGradient(cr, 6, h, shade(palette::wood, 0.2), palette::woodDark);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, 8);
    setVerticalGradient(cr, 0, 8, withAlpha(palette::black, 0), withAlpha(palette::black, 0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 6, w, 3);
    setColour(cr, withAlpha(palette::gold, 0.55));
    cairo_fill(cr);
    TextStyle text;
    text.size = 19;
    text.colour = palette::parchment;
    text.shadow = 1.5;
    drawText(cr, "Turn the disc to choose the colour of your table", w / 2.0 - 230, 10, 460, h - 12,
             text);
}

// A hand of four cards fanned in the top-right corner.
void paintCardFan(cairo_t* cr, int w, int h) {
    const int suits[] = {SuitSpade, SuitHeart, SuitClub, SuitDiamond};
    const int values[] = {1, 1, 1, 1};
    const double cw = 78, ch = 108;
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w * 0.55, h + 10);
        cairo_rotate(cr, radians(-33 + 22 * i));
        auto outline = [&](cairo_t* c) { cardOutline(c, -cw / 2, -ch - 40, cw, ch); };
        dropShadow(cr, outline, 2, 3, 6, 0.4);
        drawCardFace(cr, -cw / 2, -ch - 40, cw, ch, suits[i], values[i]);
        cairo_restore(cr);
    }
}

// Music on shows a note; the pressed look, which also means music off, a struck-out note.
ButtonIcon noteIcon(bool struck) {
    return [struck](cairo_t* cr, double x, double y, double, double h, Colour ink) {
        const double s = h * 0.8, ox = x + h * 0.12, oy = y + h * 0.1;
        cairo_set_line_width(cr, s * 0.09);
        setColour(cr, ink);
        cairo_move_to(cr, ox + s * 0.38, oy + s * 0.78);
        cairo_line_to(cr, ox + s * 0.38, oy + s * 0.08);
        cairo_line_to(cr, ox + s * 0.82, oy + s * 0.2);
        cairo_line_to(cr, ox + s * 0.82, oy + s * 0.66);
        cairo_stroke(cr);
        cairo_arc(cr, ox + s * 0.27, oy + s * 0.8, s * 0.14, 0, 2 * M_PI);
        cairo_arc(cr, ox + s * 0.71, oy + s * 0.68, s * 0.14, 0, 2 * M_PI);
        cairo_fill(cr);
        if (struck) {
            cairo_set_line_width(cr, s * 0.1);
            setColour(cr, hex(0xE03A2E));
            cairo_move_to(cr, ox + s * 0.05, oy + s * 0.95);
            cairo_line_to(cr, ox + s * 0.95, oy + s * 0.02);
            cairo_stroke(cr);
        }
    };
}

std::vector<Picture> musicButton() {
    // Narrow enough to stand beside the pause screen's buttons down to a 4:3 screen.
    const int w = 104, h = 60;
    return {
        png("setting_btn_music_normal", w, h,
            [](cairo_t* cr, int pw, int ph) {
                drawButton(cr, 0, 0, pw, ph, "", ButtonState::Normal, greenButton(),
                           iconAndLabel(noteIcon(false), "On", 19));
            }),
        png("setting_btn_music_selected", w, h,
            [](cairo_t* cr, int pw, int ph) {
                drawButton(cr, 0, 0, pw, ph, "", ButtonState::Selected, greyButton(),
                           iconAndLabel(noteIcon(true), "Off", 19));
            }),
    };
}

} // namespace

std::vector<Picture> settingPictures() {
    std::vector<Picture> out;
    out.push_back(png("setting_turntable_down_normal", kDisc, kDisc, paintDisc));
    const int overlay = static_cast<int>(kRadius) + 16;
    out.push_back(png("setting_turntable_up_normal", overlay, overlay, paintOverlay));
    out.push_back(png("setting_decoration_arrow_normal", kPointer, kPointer, paintPointer));
    out.push_back(png("setting_desk_up_normal", kScreenWidth, 58, paintDeskEdge));
    out.push_back(png("setting_decoration_poker_normal", 260, 170, paintCardFan));
    for (Picture& p : musicButton()) out.push_back(std::move(p));
    for (Picture& p : buttonPictures("setting_btn_back", 116, 54, "", greyButton(), false,
                                     iconAndLabel(backArrowIcon(), "Back", 22)))
        out.push_back(std::move(p));
    return out;
}

} // namespace assetgen

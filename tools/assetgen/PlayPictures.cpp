// The play screen's pictures: the felt table in each colour (also the settings screen's
// preview), the placeholders under the columns, cells and foundations, their hint outlines,
// the move and clock icons with the clock face's frame sets, and the button bar with its
// buttons and the nine-frame toggle.

#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/TableColours.h"

#include <cmath>

namespace assetgen {

namespace {

// ---- the table ----

// 480 px high like every screen's background, and wide enough for a 21:9 screen.
constexpr int tableWidth = 1120;
constexpr int tableHeight = 480;

void addTables(std::vector<Picture>& out) {
    std::uint32_t seed = 101;
    for (const TableColour& t : tableColours) {
        const Colour felt = t.felt;
        out.push_back(jpg(
            std::string("setting_bg_") + t.word + "_normal", tableWidth, tableHeight,
            [felt, seed](cairo_t* cr, int w, int h) { paintFelt(cr, 0, 0, w, h, felt, seed); }));
        ++seed;
    }
}

// ---- placeholders and hint outlines ----

// An empty place on the felt: a darker inset card shape with a pale rim.
void paintSlot(cairo_t* cr, double w, double h) {
    cardOutline(cr, 1, 1, w - 2, h - 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.2);
    cairo_fill(cr);
    innerShadow(
        cr, [&](cairo_t* c) { cardOutline(c, 1, 1, w - 2, h - 2); }, 3, 0.35);
    cardOutline(cr, 1.5, 1.5, w - 3, h - 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.38);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A foundation: the slot with a faint ace in the table's colour, since every pile starts there.
void paintFoundation(cairo_t* cr, int w, int h, Colour felt) {
    paintSlot(cr, w, h);
    TextStyle ace;
    ace.font = "DejaVu Serif Bold";
    ace.size = h * 0.5;
    ace.colour = withAlpha(shade(felt, 0.55), 0.75);
    drawText(cr, "A", 0, 0, w, h, ace);
}

// A glowing gold rim around a card of w x h drawn centred in the picture. The game scales these
// outlines by the window width / 480, so they are drawn at the card's size divided by 800/480.
void paintOutline(cairo_t* cr, int w, int h, double margin) {
    auto shape = [&](cairo_t* c) {
        cardOutline(c, margin, margin, w - 2 * margin, h - 2 * margin);
    };
    cairo_save(cr);
    shape(cr);
    cairo_set_source_rgba(cr, 1, 0.85, 0.3, 0.9);
    cairo_set_line_width(cr, margin * 1.6);
    cairo_stroke(cr);
    shape(cr);
    cairo_set_source_rgba(cr, 1, 0.97, 0.75, 1);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    shape(cr);
    cairo_set_source_rgba(cr, 1, 0.9, 0.45, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
}

void addPlaces(std::vector<Picture>& out) {
    out.push_back(png("play_card_arae_normal", 70, 96,
                      [](cairo_t* cr, int w, int h) { paintSlot(cr, w, h); }));
    out.push_back(
        png("play_bg_arae_normal", 57, 78, [](cairo_t* cr, int w, int h) { paintSlot(cr, w, h); }));
    for (const TableColour& t : tableColours) {
        const Colour felt = t.felt;
        out.push_back(png(std::string("play_bg_") + t.word + "arae_normal", 42, 57,
                          [felt](cairo_t* cr, int w, int h) { paintFoundation(cr, w, h, felt); }));
    }
    // Column, cell and foundation cards (70 x 96, 57 x 78, 42 x 57 px) over 800/480, plus a rim.
    out.push_back(png("play_card_araelight_normal", 48, 64,
                      [](cairo_t* cr, int w, int h) { paintOutline(cr, w, h, 3); }));
    out.push_back(png("play_bg_araelight_normal", 40, 53,
                      [](cairo_t* cr, int w, int h) { paintOutline(cr, w, h, 3); }));
    out.push_back(png("play_bg_arae1light_normal", 31, 40,
                      [](cairo_t* cr, int w, int h) { paintOutline(cr, w, h, 3); }));
}

// ---- the move icon and the clock ----

constexpr int iconSize = 32;

// The layout puts the time label 20 design units (30 px) above the clock sprite's centre and
// the move label level with its icon. The clock is therefore drawn 30 px above the centre of a
// taller, otherwise transparent picture, so that it stands beside its label as the hand does.
constexpr int clockHeight = 96;
constexpr double clockRaise = 30;

// A small hand of three fanned cards: the move counter's icon.
void paintMoveIcon(cairo_t* cr, int w, int h) {
    const double cw = w * 0.46, ch = h * 0.64;
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, h * 0.86);
        cairo_rotate(cr, (i - 1) * 0.36);
        auto card = [&](cairo_t* c) { roundedRect(c, -cw / 2, -ch - 1, cw, ch, 3); };
        if (i == 0) dropShadow(cr, card, 0, 1, 2, 0.45);
        card(cr);
        setVerticalGradient(cr, -ch, 0, hex(0xFFFFFF), hex(0xE8E4DA));
        cairo_fill_preserve(cr);
        setColour(cr, hex(0x5A4A30));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (i == 2) drawSuit(cr, SuitHeart, 0, -ch * 0.55, ch * 0.42);
        cairo_restore(cr);
    }
}

// The clock face. `filled` (0 to 1) is the part of the hour shown as a coloured sector, `ring`
// (0 to 1) a pulse of the rim, `tilt` a rotation of the whole clock in radians (its shake).
struct ClockLook {
    double filled = 0;
    double ring = 0;
    double tilt = 0;
    Colour colour = hex(0x43B649);
};

// The sector warms from green to red, one colour for each quarter mark (1 to 4), so a whole
// frame set keeps the colour of the mark it leads to.
Colour quarterColour(int quarter) {
    const Colour colours[] = {hex(0x43B649), hex(0xF2B233), hex(0xF07C2A), hex(0xE23B2E)};
    return colours[quarter - 1];
}

void paintClock(cairo_t* cr, int w, int h, const ClockLook& look) {
    const double cx = w / 2.0, cy = h / 2.0 - clockRaise + 1.5, r = w * 0.37;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, look.tilt);
    // Two bells on top.
    for (int side : {-1, 1}) {
        cairo_arc(cr, side * r * 0.62, -r * 0.86, r * 0.3, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        setColour(cr, palette::goldDark);
        cairo_fill(cr);
    }
    auto face = [&](cairo_t* c) { cairo_arc(c, 0, 0, r, 0, 2 * M_PI); };
    dropShadow(cr, face, 0, 1, 2, 0.4);
    face(cr);
    setRadialGradient(cr, -r * 0.3, -r * 0.3, r * 1.5, hex(0xFFFFFF), hex(0xE6E0D2));
    cairo_fill(cr);
    if (look.filled > 0) {
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, r * 0.86, -M_PI / 2, -M_PI / 2 + look.filled * 2 * M_PI);
        cairo_close_path(cr);
        setColour(cr, withAlpha(look.colour, 0.8));
        cairo_fill(cr);
    }
    for (int i = 0; i < 12; i += 3) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, std::sin(a) * r * 0.72, -std::cos(a) * r * 0.72);
        cairo_line_to(cr, std::sin(a) * r * 0.88, -std::cos(a) * r * 0.88);
    }
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Hands at three o'clock: a short one to the right, a long one up.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, r * 0.42, 0);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -r * 0.66);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    face(cr);
    setColour(cr, shade(palette::goldDark, -0.1 * (1 - look.ring)));
    cairo_set_line_width(cr, 2.4 + look.ring * 1.2);
    cairo_stroke(cr);
    if (look.ring > 0) {
        // The glow stays inside the picture even at its widest.
        cairo_arc(cr, 0, 0, r + 1.2 + look.ring * 0.9, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.9, 0.4, 0.7 * look.ring);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

Picture clockPicture(std::string name, ClockLook look) {
    return png(std::move(name), iconSize, clockHeight,
               [look](cairo_t* cr, int w, int h) { paintClock(cr, w, h, look); });
}

// The frames the clock face runs through at the quarter marks: its sector grows from one
// quarter to the next while the rim pulses. Frames are numbered 1 to n without leading zeros.
void addQuarterFrames(std::vector<Picture>& out, int minutes) {
    const double from = (minutes - 15) / 60.0, to = minutes / 60.0;
    for (int i = 1; i <= 9; ++i) {
        const double t = (i - 1) / 8.0;
        ClockLook look{from + (to - from) * t, std::sin(t * M_PI), 0, quarterColour(minutes / 15)};
        out.push_back(clockPicture(
            "play_" + std::to_string(minutes) + "min_0" + std::to_string(i) + "_normal", look));
    }
}

// The full hour: nine frames fill the last quarter, then the clock rings with a shake that dies
// away, resting upright and full.
void addHourFrames(std::vector<Picture>& out) {
    for (int i = 1; i <= 22; ++i) {
        ClockLook look;
        if (i <= 9) {
            const double t = (i - 1) / 8.0;
            look = {0.75 + 0.25 * t, t, 0, quarterColour(4)};
        } else {
            const int j = i - 10; // 0 .. 12
            const double fade = 1 - j / 12.0;
            look = {1, fade, (j % 2 ? -1 : 1) * 0.22 * fade, quarterColour(4)};
        }
        out.push_back(clockPicture("play_60min_0" + std::to_string(i) + "_normal", look));
    }
}

void addCounters(std::vector<Picture>& out) {
    out.push_back(png("play_bg_hand_normal", iconSize, iconSize, paintMoveIcon));
    out.push_back(clockPicture("play_bg_watch_normal", {}));
    for (int minutes : {15, 30, 45}) addQuarterFrames(out, minutes);
    addHourFrames(out);
}

// ---- the button bar ----

// 186 x 40 design units of the window height: the bar's centre moves between +93 and -93.
constexpr int barWidth = 279;
constexpr int barHeight = 60;

void paintBar(cairo_t* cr, int w, int h) {
    const double r = h / 2.0 - 3;
    auto shape = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -10, 3);
        cairo_line_to(c, w - 3 - r, 3);
        cairo_arc(c, w - 3 - r, h / 2.0, r, -M_PI / 2, M_PI / 2);
        cairo_line_to(c, -10, h - 3);
        cairo_close_path(c);
    };
    dropShadow(cr, shape, 0, 2, 3, 0.45);
    shape(cr);
    setVerticalGradient(cr, 3, h - 3, hex(0x2C3E5A, 0.92), hex(0x101A2A, 0.92));
    cairo_fill(cr);
    shape(cr);
    setColour(cr, withAlpha(palette::gold, 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void pauseIcon(cairo_t* cr, double x, double y, double w, double h, Colour ink) {
    const double bw = w * 0.2, bh = h * 0.7, cx = x + w / 2, top = y + (h - bh) / 2;
    roundedRect(cr, cx - bw * 1.35, top, bw, bh, 2);
    roundedRect(cr, cx + bw * 0.35, top, bw, bh, 2);
    setColour(cr, ink);
    cairo_fill(cr);
}

// A U-turn arrow: back along the top, round on the right, the way undo is drawn.
void undoIcon(cairo_t* cr, double x, double y, double w, double h, Colour ink) {
    const double size = std::min(w, h);
    const double cx = x + w / 2, cy = y + h / 2;
    const double top = cy - size * 0.2, r = size * 0.22, turnX = cx + size * 0.08;
    const double tipX = cx - size * 0.36;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, tipX + size * 0.14, top);
    cairo_line_to(cr, turnX, top);
    cairo_arc(cr, turnX, top + r, r, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, cx - size * 0.18, top + 2 * r);
    setColour(cr, ink);
    cairo_set_line_width(cr, size * 0.13);
    cairo_stroke(cr);
    const double head = size * 0.2;
    cairo_move_to(cr, tipX, top);
    cairo_line_to(cr, tipX + head, top - head * 0.8);
    cairo_line_to(cr, tipX + head, top + head * 0.8);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void hintIcon(cairo_t* cr, double x, double y, double w, double h, Colour ink) {
    const double cx = x + w / 2, r = std::min(w, h) * 0.26, cy = y + h * 0.4;
    cairo_arc(cr, cx, cy, r, M_PI * 0.75, M_PI * 0.25);
    cairo_line_to(cr, cx + r * 0.45, cy + r * 1.35);
    cairo_line_to(cr, cx - r * 0.45, cy + r * 1.35);
    cairo_close_path(cr);
    setColour(cr, ink);
    cairo_fill(cr);
    roundedRect(cr, cx - r * 0.5, cy + r * 1.5, r, r * 0.32, 1);
    roundedRect(cr, cx - r * 0.38, cy + r * 1.9, r * 0.76, r * 0.3, 1);
    cairo_fill(cr);
}

ButtonStyle roundButton(ButtonStyle style) {
    style.radius = 22;
    return style;
}

// The toggle: a tab on the left edge with a gold chevron that turns from pointing left (the bar
// is out; pressing hides it) in frame 1 to pointing right (the bar is hidden) in frame 9.
void paintToggle(cairo_t* cr, int w, int h, double turn) {
    auto tab = [&](cairo_t* c) {
        const double r = 12;
        cairo_new_sub_path(c);
        cairo_move_to(c, -10, 3);
        cairo_arc(c, w - 3 - r, 3 + r, r, -M_PI / 2, 0);
        cairo_arc(c, w - 3 - r, h - 5 - r, r, 0, M_PI / 2);
        cairo_line_to(c, -10, h - 5);
        cairo_close_path(c);
    };
    dropShadow(cr, tab, 1, 2, 3, 0.45);
    tab(cr);
    setVerticalGradient(cr, 3, h - 5, hex(0xFFD966), hex(0xD08A10));
    cairo_fill(cr);
    tab(cr);
    setColour(cr, hex(0x7A4E06));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    cairo_save(cr);
    cairo_translate(cr, (w - 3) / 2.0, (h - 2) / 2.0);
    cairo_rotate(cr, M_PI * (1 + turn)); // clockwise: left, up, right
    const double s = w * 0.22;
    cairo_move_to(cr, -s * 0.55, -s);
    cairo_line_to(cr, s * 0.65, 0);
    cairo_line_to(cr, -s * 0.55, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, hex(0x4A2A06));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void addButtonBar(std::vector<Picture>& out) {
    out.push_back(png("play_bg_line_normal", barWidth, barHeight, paintBar));
    for (Picture& p :
         buttonPictures("play_btn_pause", 62, 58, "", roundButton(blueButton()), false, pauseIcon))
        out.push_back(std::move(p));
    for (Picture& p : buttonPictures("play_btn_operatecancel", 62, 58, "",
                                     roundButton(goldButton()), false, undoIcon))
        out.push_back(std::move(p));
    for (Picture& p :
         buttonPictures("play_btn_hint", 62, 58, "", roundButton(greenButton()), false, hintIcon))
        out.push_back(std::move(p));
    for (int i = 1; i <= 9; ++i) {
        const double turn = (i - 1) / 8.0;
        out.push_back(png("play_btn_up" + std::to_string(i) + "_normal", 44, barHeight,
                          [turn](cairo_t* cr, int w, int h) { paintToggle(cr, w, h, turn); }));
    }
}

} // namespace

std::vector<Picture> playPictures() {
    std::vector<Picture> out;
    addTables(out);
    addPlaces(out);
    addCounters(out);
    addButtonBar(out);
    return out;
}

} // namespace assetgen

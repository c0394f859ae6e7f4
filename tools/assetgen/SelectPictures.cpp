// The deal selection screen: a board with the number display and the keypad's plate, the ten
// keys, Easy, Random, Clear, Start and Back.
//
// Its layout is in design units centred on the screen: the number (a system-font label) sits
// right-aligned in a box centred at (135, 223), the keys start at (283, 245) and step by their
// own size plus 5 px.

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/ScreenArt.h"
#include "tools/assetgen/TableColours.h"

namespace assetgen {

namespace {

// The key pictures, the plate behind them and the hint's place are all computed from these, so
// they change together.
constexpr int kKeyW = 66, kKeyH = 56, kKeyGap = 5;

// The field is centred on the number: menuX(135) is 402.5 and menuY(223) is 145.5, so it starts at
// (318.5, 111.5). Its path is built anew for the fill and the rim because cairo_fill clears the
// current path.
void drawDisplay(cairo_t* cr) {
    // The label's box is 100 x 50 design units around (135, 223); Clear stands right of it.
    const double x = menuX(135) - 84, y = menuY(223) - 34, w = 168, h = 68;
    auto field = [&](cairo_t* c) { roundedRect(c, x, y, w, h, 10); };
    field(cr);
    setVerticalGradient(cr, y, y + h, hex(0x0E1A12), hex(0x1E3326));
    cairo_fill(cr);
    innerShadow(cr, field, 6, 0.7);
    field(cr);
    setColour(cr, withAlpha(palette::gold, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle caption;
    caption.size = 17;
    caption.colour = palette::parchment;
    caption.shadow = 1;
    caption.align = Align::Left;
    // Spans y 81.5 to 107.5, between the title's box, which ends at 78, and the field.
    drawText(cr, "Deal number", x + 4, y - 30, 260, 26, caption);
    TextStyle range = caption;
    range.size = 14;
    range.colour = withAlpha(palette::parchment, 0.8);
    drawText(cr, "1 to 1000000", x + 4, y + h + 2, 200, 22, range);
}

// The first key's top-left corner is at (624.5, 112.5), and the plate reaches 12 px beyond the
// grid of four columns and three rows on every side. That makes it 264 + 15 + 24 = 303 px wide and
// 168 + 10 + 24 = 202 px high.
void drawKeypadPlate(cairo_t* cr) {
    const double x = menuX(283) - 12, y = menuY(245) - 12;
    const double w = 4 * kKeyW + 3 * kKeyGap + 24, h = 3 * kKeyH + 2 * kKeyGap + 24;
    auto plate = [&](cairo_t* c) { roundedRect(c, x, y, w, h, 14); };
    dropShadow(cr, plate, 0, 4, 8, 0.45);
    plate(cr);
    setVerticalGradient(cr, y, y + h, shade(palette::wood, 0.1), palette::woodDark);
    cairo_fill(cr);
    innerShadow(cr, plate, 4, 0.4);
}

// The felt goes first because everything else lies on it. The positions come from menuX with its
// default width, not from w, so the layout is right only for a picture kScreenWidth wide, which is
// what selectPictures asks for.
void paintBackground(cairo_t* cr, int w, int h) {
    paintFelt(cr, 0, 0, w, h, tableColours[0].felt, 511);
    // The box runs from x 260 to 860, so the title is centred on the picture's middle, 560.
    drawTitle(cr, "Choose a Deal", menuX(40), 14, menuX(440) - menuX(40), 64, 46);
    drawDisplay(cr);
    drawKeypadPlate(cr);
    TextStyle hint;
    hint.size = 15;
    hint.colour = withAlpha(palette::cream, 0.9);
    hint.shadow = 1;
    hint.wrap = true;
    hint.align = Align::Right;
    hint.valign = VAlign::Top;
    // Beside key 0, in the keypad's empty corner.
    const double hx = menuX(283) + 2 * (kKeyW + kKeyGap) + 4,
                 hy = menuY(245) + 2 * (kKeyH + kKeyGap) + 4;
    // Starts at (770.5, 238.5), 4 px inside the third column of the bottom row, and its 132 px end
    // at 902.5, just short of the grid's right edge at 903.5.
    drawText(cr, "Each number is always the same deal", hx, hy, 2 * kKeyW, kKeyH, hint);
}

// Only the fields set here differ from ButtonStyle's defaults.
ButtonStyle keyStyle() {
    ButtonStyle s;
    s.top = palette::cream;
    s.bottom = hex(0xE2CFA6);
    s.border = hex(0x8A6A3A);
    s.text = palette::ink;
    s.fontSize = 32;
    s.radius = 12;
    return s;
}

// A tag pointing left with a cross in it, centred in the whole box since the button has no label.
// A box 60 by 50 gives s = 45, so the tag runs from 24.75 left of the centre to 22.5 right of it.
ButtonIcon clearIcon() {
    return [](cairo_t* cr, double x, double y, double w, double h, Colour ink) {
        const double s = std::min(w, h) * 0.9, cx = x + w / 2, cy = y + h / 2;
        const double l = cx - s * 0.55, r = cx + s * 0.5, t = cy - s * 0.36, b = cy + s * 0.36;
        cairo_move_to(cr, l, cy);
        cairo_line_to(cr, l + s * 0.32, t);
        cairo_line_to(cr, r, t);
        cairo_line_to(cr, r, b);
        cairo_line_to(cr, l + s * 0.32, b);
        cairo_close_path(cr);
        setColour(cr, ink);
        cairo_set_line_width(cr, 3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        // The cross sits 0.1 s right of the centre, because the tag's point takes up room on the
        // left. Its stroke reuses the ink and the line width of 3 set above.
        const double mx = cx + s * 0.1, d = s * 0.16;
        cairo_move_to(cr, mx - d, cy - d);
        cairo_line_to(cr, mx + d, cy + d);
        cairo_move_to(cr, mx + d, cy - d);
        cairo_line_to(cr, mx - d, cy + d);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    };
}

// Takes the pictures by value so that each can be moved out, and appends them in their order.
void add(std::vector<Picture>& out, std::vector<Picture> pictures) {
    for (Picture& p : pictures) out.push_back(std::move(p));
}

} // namespace

std::vector<Picture> selectPictures() {
    std::vector<Picture> out;
    // JPEG holds no transparency, which this picture can do without as it is painted with felt
    // from edge to edge.
    out.push_back(jpg("selectgame_bg_desk_normal", kScreenWidth, kScreenHeight, paintBackground));
    ButtonStyle start = greenButton();
    start.fontSize = 30;
    add(out, buttonPictures("selectgame_btn_start", 184, 66, "Start", start, true));
    for (int d = 0; d <= 9; ++d)
        add(out, buttonPictures("selectgame_btn_" + std::to_string(d), kKeyW, kKeyH,
                                std::to_string(d), keyStyle()));
    add(out, buttonPictures("selectgame_btn_random", 124, 56, "Random", blueButton()));
    add(out, buttonPictures("selectgame_btn_easy", 124, 56, "Easy", goldButton()));
    // The size equals a key's but is written out, so a change to kKeyW or kKeyH must be repeated
    // here.
    add(out, buttonPictures("selectgame_btn_clear", 66, 56, "", redButton(), false, clearIcon()));
    // The label argument stays empty because iconAndLabel draws the word itself, to the right of
    // the arrow.
    add(out, buttonPictures("selectedgame_btn_back", 116, 54, "", greyButton(), false,
                            iconAndLabel(backArrowIcon(), "Back", 22)));
    return out;
}

} // namespace assetgen

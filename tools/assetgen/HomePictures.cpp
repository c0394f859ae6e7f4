// The main menu: its table with the statistics board and the title, the row of three large
// buttons, the reset button on the board and the four small corner buttons.
//
// The statistics labels are bitmap-font labels placed by their left edges; the captions on the
// board end just before those edges.

#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/ScreenArt.h"
#include "tools/assetgen/TableColours.h"

#include <cmath>

namespace assetgen {

namespace {

// A caption ending just left of the label that stands at design (labelX, labelY).
void drawCaption(cairo_t* cr, const std::string& text, double labelX, double labelY, double width) {
    TextStyle caption;
    caption.size = 17;
    caption.colour = palette::parchment;
    caption.align = Align::Right;
    caption.shadow = 1;
    // The text is right-aligned in a box that ends 8 pixels before the label's left edge, so
    // `width` only sets how far left the box reaches. The box is 24 high and starts 12 above the
    // label's y, which centres it on that line.
    const double right = menuX(labelX) - 8;
    drawText(cr, text, right - width, menuY(labelY) - 12, width, 24, caption);
}

void drawBoard(cairo_t* cr) {
    // Only the left and right edges go through menuX; `y` and `h` are plain picture units and do
    // not follow the captions, which are placed with menuY.
    const double x = menuX(89), y = 4, w = menuX(400) - menuX(89), h = 118;
    drawDarkBoard(cr, x, y, w, h, 16);
    // Each pair of numbers is the position of the label the caption belongs to, so it has to
    // change with that label. Captions sharing a y (303, then 286) form one row.
    drawCaption(cr, "Won", 175, 303, 110);
    drawCaption(cr, "Best time", 314, 303, 120);
    drawCaption(cr, "Played", 187, 286, 120);
    drawCaption(cr, "Fewest moves", 330, 286, 140);
    drawCaption(cr, "Win rate", 219, 268, 140);
}

void drawCard(cairo_t* cr, double cx, double cy, double angle, int suit, int value) {
    const double w = 84, h = 116;
    cairo_save(cr);
    // Moving the origin to the card's centre before rotating makes the card turn about its own
    // middle; the outline and face are then drawn from (-w / 2, -h / 2). With y pointing down, a
    // positive angle in degrees leans the card to the right.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle * M_PI / 180);
    dropShadow(
        cr, [&](cairo_t* c) { cardOutline(c, -w / 2, -h / 2, w, h); }, 3, 5, 8, 0.45);
    drawCardFace(cr, -w / 2, -h / 2, w, h, suit, value);
    cairo_restore(cr);
}

void paintBackground(cairo_t* cr, int w, int h) {
    // Later calls cover earlier ones, so the felt comes first. The last argument is the seed of
    // the felt.
    paintFelt(cr, 0, 0, w, h, tableColours[0].felt, 501);
    drawBoard(cr);
    // The two pairs mirror each other about design x 240 (42 + 438 = 70 + 410 = 480) with opposite
    // angles. Drawing order decides the overlap: the king lies over the ace on the left, the ace
    // over the king on the right.
    drawCard(cr, menuX(42), 178, -18, SuitSpade, 1);
    drawCard(cr, menuX(70), 170, -4, SuitHeart, 13);
    drawCard(cr, menuX(410), 170, 4, SuitDiamond, 13);
    drawCard(cr, menuX(438), 178, 18, SuitClub, 1);
    drawTitle(cr, "Tableau", menuX(100), 122, menuX(380) - menuX(100), 100, 84);
    TextStyle tagline;
    tagline.size = 18;
    tagline.colour = palette::cream;
    tagline.shadow = 1.5;
    drawText(cr, "Eight columns, four cells", menuX(100), 212, menuX(380) - menuX(100), 26,
             tagline);
}

ButtonIcon gearIcon() {
    return [](cairo_t* cr, double x, double y, double, double h, Colour ink) {
        // Both centre coordinates use `h`, so the icon fills a square at the left of its box and
        // the box's width is ignored.
        const double cx = x + h / 2, cy = y + h / 2, r = h * 0.36;
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, i * M_PI / 4);
            // Cairo transforms points as they are added, and cairo_restore leaves the path alone,
            // so the eight teeth, 45 degrees apart, gather in one path with the hub. Each reaches
            // from 0.65 r to 1.15 r and so overlaps the hub of radius 0.8 r.
            cairo_rectangle(cr, -r * 0.22, -r * 1.15, r * 0.44, r * 0.5);
            cairo_restore(cr);
        }
        cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
        setColour(cr, ink);
        cairo_fill(cr);
        // The hole is a translucent black disc over the ink, not a cut through it.
        cairo_arc(cr, cx, cy, r * 0.32, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_fill(cr);
    };
}

ButtonIcon questionIcon() {
    return [](cairo_t* cr, double x, double y, double, double h, Colour ink) {
        const double cx = x + h / 2, cy = y + h / 2;
        cairo_arc(cr, cx, cy, h * 0.4, 0, 2 * M_PI);
        setColour(cr, ink);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        TextStyle mark;
        mark.size = h * 0.58;
        mark.colour = ink;
        drawText(cr, "?", x, y, h, h, mark);
    };
}

ButtonIcon gridIcon() {
    return [](cairo_t* cr, double x, double y, double, double h, Colour ink) {
        // Two squares and a gap take 0.66 h, which leaves 0.17 h on each side: for h = 50 the
        // squares are 14, the gap 5 and the offset 8.5.
        const double s = h * 0.28, g = h * 0.1, ox = x + (h - 2 * s - g) / 2,
                     oy = y + (h - 2 * s - g) / 2;
        for (int i = 0; i < 4; ++i)
            roundedRect(cr, ox + (i % 2) * (s + g), oy + (i / 2) * (s + g), s, s, 2.5);
        setColour(cr, ink);
        cairo_fill(cr);
    };
}

// Taking the vector by value lets a temporary result be moved in, so the pictures and their paint
// functions are not copied.
void add(std::vector<Picture>& out, std::vector<Picture> pictures) {
    for (Picture& p : pictures) out.push_back(std::move(p));
}

} // namespace

std::vector<Picture> homePictures() {
    std::vector<Picture> out;
    // The "homepage" before the first underscore matters: packScreens picks the atlas page by that
    // word. This background is a JPEG and so keeps a file of its own.
    out.push_back(jpg("homepage_bg_desk_normal", kScreenWidth, kScreenHeight, paintBackground));
    // The bottom row overlaps by 20 design units; the margins keep the faces apart.
    add(out, insetButtonPictures("homepage_btn_select", 196, 84, 20, "Select Deal", blueButton()));
    add(out, insetButtonPictures("homepage_btn_newgame", 196, 84, 20, "New Game", greenButton()));
    add(out,
        insetButtonPictures("homepage_btn_continue", 196, 84, 20, "Continue", goldButton(), true));
    ButtonStyle small = redButton();
    small.fontSize = 20;
    add(out, buttonPictures("homepage_btn_reset", 124, 44, "Reset", small));
    // The four corner buttons share one size and pass an empty caption, because iconAndLabel is
    // given the word along with the icon.
    const int w = 112, h = 50;
    add(out, buttonPictures("homepage_btn_more", w, h, "", blueButton(), false,
                            iconAndLabel(gridIcon(), "More", 19)));
    add(out, buttonPictures("homepage_btn_gameoverrate", w, h, "", goldButton(), false,
                            iconAndLabel(starIcon(), "Rate", 19)));
    add(out, buttonPictures("homepage_btn_setting", w, h, "", greyButton(), false,
                            iconAndLabel(gearIcon(), "Settings", 17)));
    add(out, buttonPictures("homepage_btn_help", w, h, "", greenButton(), false,
                            iconAndLabel(questionIcon(), "Help", 19)));
    return out;
}

} // namespace assetgen

// The help screen: its table, the six pages of rules that scroll in the upper part of the
// screen, the skip button, and the demonstration picture that opens the help and covers the
// first game.
//
// Sections: pages; demonstration; the list. The pages stack in a scrolling view that shows the
// screen's upper 270 px; the view's limits only let both the first page's top and the last
// page's bottom into sight when the six heights add up to about 1040 px (996 to 1080), so the
// heights below are fixed to that sum. Pages 3 and 4 touch, without the gap the others keep,
// and are drawn as one sheet.

#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/ScreenArt.h"
#include "tools/assetgen/TableColours.h"

#include <array>
#include <cmath>

namespace assetgen {

namespace {

// ---- pages ----

constexpr int kPageW = 720;

// Tells which ends of a sheet are rounded. Top and Bottom are the two halves of one joined sheet:
// each is square where it meets the other.
enum class Sheet { Whole, Top, Bottom };

// One page of rules: its picture height in pixels, the shape of its sheet, and what goes on it.
// The text may hold <b> marks. The painter gets the art area's corner and size, but the painters
// here use only the corner, so their offsets have to fit the area by hand.
struct Page {
    int height;
    Sheet sheet;
    const char* title;
    const char* text;
    void (*illustrate)(cairo_t*, double x, double y, double w, double h);
};

// The height follows the width at 70 : 96, so the default 58 gives about 79.5 and the 36 used for
// the cells about 49.4. The shadow comes first because the face has to cover it.
void card(cairo_t* cr, double x, double y, int suit, int value, double w = 58) {
    const double h = w * 96 / 70;
    dropShadow(
        cr, [&](cairo_t* c) { cardOutline(c, x, y, w, h); }, 1, 2, 4, 0.35);
    drawCardFace(cr, x, y, w, h, suit, value);
}

void slot(cairo_t* cr, double x, double y, double w, double h) {
    cardOutline(cr, x, y, w, h);
    setColour(cr, withAlpha(tableColours[0].felt, 0.85));
    // Keeps the outline as the current path, so the stroke below follows the same edge.
    cairo_fill_preserve(cr);
    setColour(cr, withAlpha(palette::cream, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Each card lies 28 px right of and 12 px below the last and is drawn over it, which leaves the
// earlier one's left and top strips in sight. The fourth ends at about y + 123.5, just within the
// 124 px that the 160 px page gives its art.
void illustrateGoal(cairo_t* cr, double x, double y, double, double) {
    card(cr, x + 10, y + 8, SuitHeart, 1);
    card(cr, x + 38, y + 20, SuitHeart, 2);
    card(cr, x + 66, y + 32, SuitHeart, 3);
    card(cr, x + 94, y + 44, SuitHeart, 4);
}

// The 30 px step leaves the top strip of each covered card visible. The six of hearts on the seven
// of spades is the example the page's text names.
void illustrateColumns(cairo_t* cr, double x, double y, double, double) {
    card(cr, x + 50, y + 4, SuitSpade, 7);
    card(cr, x + 50, y + 34, SuitHeart, 6);
    card(cr, x + 50, y + 64, SuitClub, 5);
}

void illustrateCells(cairo_t* cr, double x, double y, double, double) {
    for (int i = 0; i < 4; ++i) slot(cr, x + 6 + i * 40, y + 22, 36, 50);
    // The slots start at x + 6, 46, 86 and 126, so these narrow cards fill the second and fourth
    // and leave two cells empty.
    card(cr, x + 46, y + 22, SuitDiamond, 12, 36);
    card(cr, x + 126, y + 22, SuitSpade, 9, 36);
}

void illustrateRuns(cairo_t* cr, double x, double y, double, double) {
    card(cr, x + 50, y + 6, SuitClub, 9);
    card(cr, x + 50, y + 34, SuitDiamond, 8);
    card(cr, x + 50, y + 62, SuitSpade, 7);
    cairo_move_to(cr, x + 124, y + 40);
    cairo_line_to(cr, x + 124, y + 140);
    setColour(cr, palette::goldDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Marks a tap with a dot and one ring, or a double tap with two. The radii are 9, 17, 25 and so
// on, with alpha 0.9, 0.65, 0.4; a fifth ring would get a negative alpha. The caller must leave no
// open path, since cairo_arc would draw a line from its last point to the first ring.
void tapRings(cairo_t* cr, double cx, double cy, int rings, Colour colour) {
    for (int i = 0; i < rings; ++i) {
        cairo_arc(cr, cx, cy, 9 + 8 * i, 0, 2 * M_PI);
        setColour(cr, withAlpha(colour, 0.9 - 0.25 * i));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
    setColour(cr, colour);
    cairo_fill(cr);
}

void illustrateMoving(cairo_t* cr, double x, double y, double, double) {
    card(cr, x + 16, y + 30, SuitHeart, 10);
    card(cr, x + 104, y + 14, SuitClub, 11);
    // The drag: a dashed arc from one card to the other.
    cairo_move_to(cr, x + 50, y + 40);
    cairo_curve_to(cr, x + 70, y + 2, x + 100, y + 0, x + 124, y + 20);
    const double dash[] = {6, 5};
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, palette::goldDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The dash belongs to the context, not to the path, so it is cleared here to keep the rings
    // solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    tapRings(cr, x + 46, y + 112, 1, hex(0x2F7FD0));
    tapRings(cr, x + 132, y + 128, 2, hex(0xC0202A));
}

// Draws a disc of radius 22 and leaves white as the source, which the callers rely on when they
// fill the pause bars and stroke the undo arrow.
void roundIcon(cairo_t* cr, double cx, double cy, Colour colour) {
    cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
    setVerticalGradient(cr, cy - 22, cy + 22, shade(colour, 0.25), shade(colour, -0.2));
    cairo_fill(cr);
    setColour(cr, palette::white);
}

void illustrateButtons(cairo_t* cr, double x, double y, double, double) {
    roundIcon(cr, x + 30, y + 50, palette::blue); // pause
    cairo_rectangle(cr, x + 22, y + 40, 6, 20);
    cairo_rectangle(cr, x + 33, y + 40, 6, 20);
    cairo_fill(cr);
    roundIcon(cr, x + 86, y + 50, palette::goldDark); // undo: an arrow curling back
    const double ux = x + 88, uy = y + 52;
    cairo_set_line_width(cr, 4);
    // Angles grow clockwise on the screen because y points down. The arc starts at the left,
    // passes over the top and ends at the lower right; the triangle below sits on its left end and
    // points down.
    cairo_arc(cr, ux, uy, 10, M_PI, M_PI * 2.25);
    cairo_stroke(cr);
    cairo_move_to(cr, ux - 17, uy - 3);
    cairo_line_to(cr, ux - 3, uy - 3);
    cairo_line_to(cr, ux - 10, uy + 7);
    cairo_close_path(cr);
    cairo_fill(cr);
    roundIcon(cr, x + 142, y + 50, palette::green); // hint
    TextStyle mark;
    mark.size = 26;
    // The 44 px box has its middle at x + 142, y + 50, the centre of the disc.
    drawText(cr, "?", x + 120, y + 28, 44, 44, mark);
    TextStyle deal;
    deal.font = "DejaVu Sans Bold";
    deal.size = 22;
    deal.colour = hex(0x7A2410);
    drawText(cr, "#1 \u2026 #1000000", x, y + 90, 172, 40, deal);
}

// The table is built on the first call and lives until the program ends, which the painters made
// in helpPictures need because they hold references into it. An entry's place gives the number in
// its picture's name, and the Top entry has to stand right before the Bottom one. The heights add
// up to 1074, only 6 px below the upper limit given above, so a taller page must be paid for by
// another.
const std::array<Page, 6>& pages() {
    static const std::array<Page, 6> all{{
        {160, Sheet::Whole, "The Goal",
         "Move all 52 cards onto the four <b>foundations</b> at the top right of the table. "
         "Each foundation is built up in one suit, from the ace to the king. Any ace may start "
         "an empty foundation, and a card on a foundation stays there.",
         illustrateGoal},
        {170, Sheet::Whole, "The Columns",
         "The cards are dealt face up into eight columns. Build the columns <b>downwards in "
         "alternating colours</b>: a red card goes on a black card one higher, a black card on a "
         "red one (the six of hearts on the seven of spades). Any card, or any run, may go "
         "into an empty column.",
         illustrateColumns},
        {150, Sheet::Top, "The Cells",
         "The four <b>cells</b> down the right side hold one card each. Park any uncovered card "
         "in an empty cell to reach the cards under it, and bring it back into play when it "
         "fits. Empty cells and columns do even more:",
         illustrateCells},
        {190, Sheet::Bottom, "Moving Runs",
         "A run of cards in sequence and alternating in colour moves at once when it has at "
         "most <b>one card, plus one for every empty cell, plus one for every empty column</b>. "
         "With two empty cells and one empty column you can move four cards. A single card "
         "can always go where it fits; a foundation and a cell take one card at a time.",
         illustrateRuns},
        {172, Sheet::Whole, "Moving Cards",
         "<b>Drag</b> a card or a run and drop it where it should go. Or <b>tap</b> it to pick it "
         "up, then tap the column, cell or foundation it should go to. <b>Double tap</b> a column "
         "or a cell to send its uncovered card up to a foundation; double tap the bare table to "
         "send up every card that fits.",
         illustrateMoving},
        {232, Sheet::Whole, "Buttons, Keys and Deals",
         "The tab at the top left shows <b>Pause</b>, <b>Undo</b> (back to the deal) and "
         "<b>Hint</b>. On Select Deal type any number up to 1000000, or draw a random or an easy "
         "one. When no move is left, restart, deal again, play on, or <b>Rewind</b> to the last "
         "position from which a win still exists. Keys: <b>Ctrl+Z</b> undo, <b>Ctrl+Y</b> or "
         "<b>Ctrl+Shift+Z</b> redo, <b>R</b> rewind, <b>H</b> hint, <b>P</b> pause, <b>Ctrl+R</b> "
         "restart, <b>Ctrl+N</b> new deal.",
         illustrateButtons},
    }};
    return all;
}

// Builds the outline clockwise from the top right corner. The straight edges beside rounded
// corners are not spelled out: cairo_arc joins its start to the current point with a line, and
// close_path adds the last edge. The new sub-path keeps the first arc from being tied to an older
// point.
void sheetPath(cairo_t* cr, double x, double y, double w, double h, Sheet sheet) {
    const double r = 16;
    cairo_new_sub_path(cr);
    const bool roundTop = sheet != Sheet::Bottom, roundBottom = sheet != Sheet::Top;
    if (roundTop) {
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    } else {
        cairo_move_to(cr, x + w, y);
    }
    if (roundBottom) {
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    } else {
        cairo_line_to(cr, x + w, y + h);
        cairo_line_to(cr, x, y + h);
    }
    if (roundTop) {
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    } else {
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Draws one page from back to front: shadow, sheet, outline, seam cover, then art and text. The
// picture outside the sheet is left unpainted.
void paintPage(cairo_t* cr, int w, int h, const Page& page) {
    // Room for the sheet's shadow where the sheet has an edge.
    const double top = page.sheet == Sheet::Bottom ? 0 : 3;
    // A Whole page of 160 px has its sheet from 3 to 151. The Top page of 150 px runs from 3 right
    // down to 150, and the Bottom page of 190 px from 0 to 181, so the two sheets meet at the
    // seam.
    const double bottom = page.sheet == Sheet::Top ? h : h - 9;
    const double x = 8, sw = w - 16, sh = bottom - top;
    auto sheet = [&](cairo_t* c) { sheetPath(c, x, top, sw, sh, page.sheet); };
    // The Top sheet reaches the picture's lower edge and has no room for a shadow there.
    if (page.sheet != Sheet::Top) dropShadow(cr, sheet, 0, 4, 6, 0.4);
    sheet(cr);
    setVerticalGradient(cr, top, bottom, palette::cream, palette::parchment);
    cairo_fill(cr);
    // cairo_fill used up the path, so it is laid again for the outline.
    sheet(cr);
    setColour(cr, withAlpha(palette::goldDark, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (page.sheet == Sheet::Top) {
        // The seam to page 4 is hidden: cover the stroke along the bottom edge.
        cairo_rectangle(cr, x + 1.5, h - 2, sw - 3, 2);
        setColour(cr, palette::parchment);
        cairo_fill(cr);
    }
    if (page.sheet == Sheet::Bottom) {
        // The 2 px outline reaches 1 px into the sheet. This strip covers it along the seam, while
        // the 1.5 px inset spares the outlines at the sides.
        cairo_rectangle(cr, x + 1.5, 0, sw - 3, 2);
        // The gradient starts with this colour at the top, so the strip does not show; the Top
        // page uses the colour its gradient ends with.
        setColour(cr, palette::cream);
        cairo_fill(cr);
    }
    const double artW = 180;
    page.illustrate(cr, x + 14, top + 12, artW, sh - 24);
    // For a 720 px page the sheet spans 8 to 712, the art 22 to 202 and the text 222 to 690. The
    // text box below starts 46 px down and ends 12 px above the sheet's lower edge.
    const double tx = x + artW + 34, tw = sw - artW - 56;
    TextStyle title;
    title.font = "DejaVu Serif Bold";
    title.size = 25;
    title.colour = hex(0x7A2410);
    title.align = Align::Left;
    drawText(cr, page.title, tx, top + 10, tw, 34, title);
    drawPanelText(cr, page.text, tx, top + 46, tw, sh - 58, 17, Align::Left);
}

// ---- demonstration ----

// The demonstration stands in for the play screen (it is stretched over the whole window), so
// it draws the table where the play screen has it on the 800 x 480 reference screen: columns
// from x 57 every 80 px with their tops 90 px down, cells at x 732 from y 170 every 87 px,
// foundations along the top right from x 607 every 52 px.
void demoTable(cairo_t* cr, int w, int h) {
    paintFelt(cr, 0, 0, w, h, tableColours[0].felt, 541);
    // Each row is one column, from its top card to the uncovered one. The marks in paintDemo rely
    // on the last cards: the eight of diamonds ends the third column, the nine of spades the fifth
    // and the two of hearts the eighth. No card appears twice, counting the two drawn on their own
    // below.
    const int columns[8][5][2] = {
        {{SuitSpade, 11}, {SuitHeart, 4}, {SuitClub, 12}, {SuitDiamond, 7}, {SuitSpade, 2}},
        {{SuitDiamond, 11}, {SuitClub, 3}, {SuitHeart, 13}, {SuitSpade, 6}, {SuitHeart, 8}},
        {{SuitClub, 5}, {SuitSpade, 12}, {SuitDiamond, 2}, {SuitClub, 9}, {SuitDiamond, 8}},
        {{SuitHeart, 7}, {SuitDiamond, 5}, {SuitSpade, 10}, {SuitHeart, 3}, {SuitClub, 7}},
        {{SuitSpade, 13}, {SuitClub, 10}, {SuitHeart, 6}, {SuitDiamond, 13}, {SuitSpade, 9}},
        {{SuitHeart, 11}, {SuitSpade, 4}, {SuitClub, 2}, {SuitDiamond, 9}, {SuitHeart, 10}},
        {{SuitClub, 13}, {SuitDiamond, 6}, {SuitSpade, 8}, {SuitHeart, 12}, {SuitClub, 6}},
        {{SuitDiamond, 3}, {SuitHeart, 5}, {SuitClub, 11}, {SuitSpade, 5}, {SuitHeart, 2}},
    };
    for (int c = 0; c < 8; ++c)
        for (int i = 0; i < 5; ++i) {
            // 57 + 80 * c is the column's centre, and 35 is half a card's width. The third column
            // is centred on 217, and its fifth card spans y 282 to 378. The 48 px step shows the
            // upper half of each covered card.
            const double x = 57 + 80 * c - 35, y = 90 + 48 * i;
            dropShadow(
                cr, [&](cairo_t* k) { cardOutline(k, x, y, 70, 96); }, 0, 2, 3, 0.3);
            drawCardFace(cr, x, y, 70, 96, columns[c][i][0], columns[c][i][1]);
        }
    for (int i = 0; i < 4; ++i) {
        // Both kinds of slot are placed by their centres, less half their size: 57 x 78 for a
        // cell, 42 x 57 for a foundation.
        slot(cr, 732 - 28.5, 170 + 87 * i - 39, 57, 78);
        slot(cr, 607 + 51.7 * i - 21, 39 - 28.5, 42, 57);
    }
    // The ace on the first foundation is what lets the demonstration send up the two of hearts.
    drawCardFace(cr, 607 - 21, 39 - 28.5, 42, 57, SuitHeart, 1);
    drawCardFace(cr, 732 - 28.5, 170 - 39, 57, 78, SuitClub, 8);
    // The button strip's tab in the top-left corner.
    roundedRect(cr, -12, 16, 50, 44, 10);
    // The tab's shape starts at x -12 and its corners have a radius of 10, so the left ones fall
    // outside the picture and the tab seems to grow from the edge.
    setVerticalGradient(cr, 16, 60, shade(palette::wood, 0.2), palette::woodDark);
    cairo_fill(cr);
    cairo_move_to(cr, 12, 28);
    cairo_line_to(cr, 24, 38);
    cairo_line_to(cr, 12, 48);
    setColour(cr, palette::cream);
    cairo_set_line_width(cr, 4);
    // The round caps stay set on the context after this function. In the drag line of paintDemo
    // they lengthen each 9 px dash to 13 and narrow the gaps from 7 to 3.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Draws a speech bubble whose tail ends at (tipX, tipY), a point that should lie outside the box.
// A tip above or below the box puts the tail on that edge, any other on a side. The clamps keep
// the tail's base clear of the corners and need a box at least 40 wide and 28 high. For the
// foundations bubble, x 380 to 570 with its tip at (586, 30), the base centre is clamped from 586
// to 550, so the tail leaves the top edge between 538 and 562 and leans right.
void bubble(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
            double tipX, double tipY) {
    auto shape = [&](cairo_t* c) {
        roundedRect(c, x, y, w, h, 12);
        const double cx = std::clamp(tipX, x + 20, x + w - 20),
                     cy = std::clamp(tipY, y + 14, y + h - 14);
        const bool vertical = tipY < y || tipY > y + h;
        const double bx = vertical ? cx : (tipX < x ? x : x + w),
                     by = vertical ? (tipY < y ? y : y + h) : cy;
        cairo_move_to(c, bx - (vertical ? 12 : 0), by - (vertical ? 0 : 12));
        cairo_line_to(c, tipX, tipY);
        cairo_line_to(c, bx + (vertical ? 12 : 0), by + (vertical ? 0 : 12));
        cairo_close_path(c);
    };
    dropShadow(cr, shape, 0, 3, 6, 0.5);
    shape(cr);
    setColour(cr, palette::cream);
    cairo_fill_preserve(cr);
    setColour(cr, palette::goldDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawPanelText(cr, text, x + 10, y + 6, w - 20, h - 12, 17);
}

// The table is drawn first and dimmed by a 45 % black veil; the marks, bubbles and closing line
// come after it and keep their full brightness. Nearly all positions are fixed numbers for an 800
// x 480 picture.
void paintDemo(cairo_t* cr, int w, int h) {
    demoTable(cr, w, h);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    // A drag of the eight of diamonds onto the nine of spades, and a double tap on the two of
    // hearts, which goes up onto the ace.
    cairo_move_to(cr, 217, 300);
    cairo_curve_to(cr, 250, 200, 330, 190, 372, 270);
    const double dash[] = {9, 7};
    cairo_set_dash(cr, dash, 2, 0);
    setColour(cr, palette::gold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The arrowhead's tip is the end of the curve, and its other two corners lie back along the
    // way the curve came.
    cairo_move_to(cr, 372, 270);
    cairo_line_to(cr, 354, 258);
    cairo_line_to(cr, 376, 250);
    cairo_close_path(cr);
    cairo_fill(cr);
    // One ring stands for the tap and two for the double tap, centred on the third and eighth
    // columns at x 217 and 617.
    tapRings(cr, 217, 315, 1, palette::gold);
    tapRings(cr, 617, 330, 2, hex(0xFF6A5A));

    // The bubbles' tips are tied to the numbers in demoTable: 586 is the left edge of the first
    // foundation, 703 that of the cells and 38 the right edge of the tab. If the table moves, they
    // have to move with it.
    bubble(cr, 150, 116, 220, 52, "<b>Drag</b> a card or a run onto a column", 250, 212);
    bubble(cr, 30, 392, 280, 58, "Or <b>tap</b> a card, then tap where it should go", 200, 330);
    bubble(cr, 400, 392, 270, 58, "<b>Double tap</b> to send a card up to a foundation", 600, 345);
    bubble(cr, 380, 64, 190, 52, "<b>Foundations</b>: ace to king, by suit", 586, 30);
    bubble(cr, 500, 190, 170, 52, "<b>Cells</b>: one card each", 703, 215);
    bubble(cr, 60, 14, 230, 50, "The tab shows Pause, Undo and Hint", 38, 38);
    TextStyle go;
    go.font = "DejaVu Serif Bold";
    go.size = 30;
    go.colour = palette::gold;
    go.outline = 1.5;
    go.outlineColour = withAlpha(palette::woodDark, 0.95);
    go.shadow = 2;
    drawText(cr, "Touch anywhere to play", 0, 440, w, 40, go);
}

// ---- the screen ----

void paintBackground(cairo_t* cr, int w, int h) {
    // A seed other than the demonstration's, so the two felts do not share their specks.
    paintFelt(cr, 0, 0, w, h, tableColours[0].felt, 551);
    // The sheet behind the scrolling pages, which show in the upper 270 px.
    const double x = w / 2.0 - 380, y = -12, sw = 760, sh = 290;
    // The sheet runs from y -12 to 278: its top edge is out of the picture and its bottom edge
    // lies 8 px below the scrolling view. It is 40 px wider than a page.
    auto sheet = [&](cairo_t* c) { roundedRect(c, x, y, sw, sh, 18); };
    dropShadow(cr, sheet, 0, 4, 10, 0.5);
    sheet(cr);
    setColour(cr, withAlpha(hex(0x04140A), 0.55));
    cairo_fill(cr);
    // The gold line is inset by 4 px, which still puts its top edge at y -8, so only the sides and
    // the bottom show.
    roundedRect(cr, x + 4, y + 4, sw - 8, sh - 8, 15);
    setColour(cr, withAlpha(palette::gold, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawTitle(cr, "How to Play", w / 2.0 - 250, 292, 500, 64, 46);
    TextStyle hint;
    hint.size = 17;
    hint.colour = palette::cream;
    hint.shadow = 1.5;
    drawText(cr, "Slide the pages up and down to read all the rules", w / 2.0 - 300, 356, 600, 28,
             hint);
}

} // namespace

// Lists the help screen's pictures, each with its name, size and painter. The pages are PNGs
// because the area around their sheets has to stay transparent, which a JPEG cannot store; the two
// full-screen pictures are opaque.
std::vector<Picture> helpPictures() {
    std::vector<Picture> out;
    out.push_back(jpg("help_bg_desk_normal", kScreenWidth, kScreenHeight, paintBackground));
    for (std::size_t i = 0; i < pages().size(); ++i) {
        const Page& page = pages()[i];
        // The capture refers to the entry in the static table, not to the loop's local name, so it
        // stays valid when the painter runs after the loop. Names count from 1, so the first entry
        // becomes help_bg_words1_normal.
        out.push_back(png("help_bg_words" + std::to_string(i + 1) + "_normal", kPageW, page.height,
                          [&page](cairo_t* cr, int w, int h) { paintPage(cr, w, h, page); }));
    }
    for (Picture& p : buttonPictures("help_btn_skip", 116, 54, "Skip \u00bb", goldButton()))
        out.push_back(std::move(p));
    // The size is written out because paintDemo's coordinates hold only for 800 x 480, while
    // paintBackground centres its parts on the width it is given.
    out.push_back(jpg("help_bg_demo_normal", 800, 480, paintDemo));
    return out;
}

} // namespace assetgen

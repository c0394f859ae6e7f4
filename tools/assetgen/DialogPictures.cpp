// The dialogs: the pause screen, its new-game and restart confirmations, the main menu's reset
// confirmation, the win screen (table, result board, record badge, the six frames of its
// animation and two buttons) and the lose panel.
//
// Sections: pause; confirmations; win; lose. Positions are worked out on the 800 x 480
// reference screen, where every one of these screens has scale 1.

#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/ScreenArt.h"
#include "tools/assetgen/TableColours.h"

#include <cmath>
#include <random>

namespace assetgen {

namespace {

void add(std::vector<Picture>& out, std::vector<Picture> pictures) {
    for (Picture& p : pictures) out.push_back(std::move(p));
}

// ---- pause ----

void paintPauseBackground(cairo_t* cr, int w, int h) {
    paintFelt(cr, 0, 0, w, h, shade(tableColours[0].felt, -0.35), 521);
    // A pool of light under the column of buttons.
    cairo_rectangle(cr, 0, 0, w, h);
    setRadialGradient(cr, w / 2.0, 210, 260, withAlpha(palette::white, 0.16),
                      withAlpha(palette::white, 0));
    cairo_fill(cr);
    drawTitle(cr, "Game Paused", w / 2.0 - 250, 22, 500, 70, 50);
    TextStyle note;
    note.size = 17;
    note.colour = withAlpha(palette::cream, 0.9);
    note.shadow = 1.5;
    drawText(cr, "Leave with Save & Exit and continue this game from the main menu", w / 2.0 - 320,
             336, 640, 28, note);
}

// ---- confirmations ----

// A dimmed screen with a panel centred on it: title, text, and room for two buttons whose
// centres lie `buttonsY` px from the top.
void paintConfirmation(cairo_t* cr, int w, int h, const std::string& title, const std::string& text,
                       double buttonsY) {
    drawScrim(cr, w, h);
    const double pw = 440, ph = 280, px = (w - pw) / 2, py = buttonsY + 70 - ph;
    drawPanel(cr, px, py, pw, ph, 20);
    drawPanelTitle(cr, title, px + 20, py + 18, pw - 40, 50, 34);
    drawPanelText(cr, text, px + 36, py + 72, pw - 72, buttonsY - 36 - (py + 72), 20);
}

// ---- win ----

void drawConfetti(cairo_t* cr, int w, int h) {
    std::minstd_rand random(531);
    const Colour colours[] = {palette::gold, palette::red, hex(0x3FA9F5), palette::cream,
                              hex(0x7ED957)};
    for (int i = 0; i < 140; ++i) {
        const double x = random() % w, y = random() % h;
        const double angle = (random() % 360) * M_PI / 180;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_rectangle(cr, -5, -2.5, 10, 5);
        setColour(cr, withAlpha(colours[i % 5], 0.75));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void paintWinBackground(cairo_t* cr, int w, int h) {
    paintFelt(cr, 0, 0, w, h, tableColours[0].felt, 532);
    // Rays of light from behind the title.
    const double cx = w / 2.0, cy = 78;
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 900, a, a + M_PI / 24);
        cairo_close_path(cr);
    }
    setRadialGradient(cr, cx, cy, 520, withAlpha(palette::gold, 0.32), withAlpha(palette::gold, 0));
    cairo_fill(cr);
    drawConfetti(cr, w, h);
    drawTitle(cr, "You Win!", cx - 300, 24, 600, 110, 86);
}

// The result board: the move count and the time are bitmap-font labels placed by their left
// edges at design x 236 and 228 (centred design x, so 394 and 382 px on the reference screen)
// on rows 235 and 288 px from the top. The picture is centred on the screen.
// Wide enough for an eight-glyph time (an hour or more) at the large font.
constexpr int kBoardW = 444, kBoardH = 300;

void paintResultBoard(cairo_t* cr, int w, int h) {
    const double left = 400 - w / 2.0, top = 240 - h / 2.0; // the picture on the screen
    const double x = 198 - left, y = 175 - top, bw = 404, bh = 160;
    drawDarkBoard(cr, x, y, bw, bh, 18);
    TextStyle caption;
    caption.size = 26;
    caption.colour = palette::parchment;
    caption.align = Align::Right;
    caption.shadow = 1.5;
    drawText(cr, "Moves", x + 10, 235.5 - top - 18, 394 - 14 - left - (x + 10), 36, caption);
    drawText(cr, "Time", x + 10, 288 - top - 18, 382 - 14 - left - (x + 10), 36, caption);
    cairo_move_to(cr, x + 30, 262 - top);
    cairo_line_to(cr, x + bw - 30, 262 - top);
    setColour(cr, withAlpha(palette::gold, 0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void paintRecordBadge(cairo_t* cr, int w, int h) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -12 * M_PI / 180);
    // Two ribbon tails, then the rosette.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 14, 10);
        cairo_line_to(cr, side * 38, 54);
        cairo_line_to(cr, side * 26, 48);
        cairo_line_to(cr, side * 20, 60);
        cairo_line_to(cr, side * 2, 14);
        cairo_close_path(cr);
        setColour(cr, hex(0xC0202A));
        cairo_fill(cr);
    }
    auto rosette = [](cairo_t* c) { starPath(c, 0, 0, 48, 40, 18); };
    dropShadow(cr, rosette, 0, 3, 6, 0.45);
    rosette(cr);
    setRadialGradient(cr, -10, -12, 56, hex(0xFFF1A8), palette::goldDark);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
    setColour(cr, withAlpha(palette::woodDark, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle text;
    text.size = 17;
    text.colour = hex(0x9A1420);
    text.wrap = true;
    text.valign = VAlign::Top;
    text.lineSpacing = 0.85;
    drawText(cr, "NEW\nRECORD", -40, -21, 80, 44, text);
}

// Frame f of six: four aces fan out from a pile and sparkle when fully open.
void paintWinFrame(cairo_t* cr, int w, int h, int frame) {
    const double open = (frame - 1) / 5.0;
    const double cw = 80, ch = 112;
    if (frame >= 4) {
        cairo_rectangle(cr, 0, 0, w, h);
        setRadialGradient(cr, w / 2.0, h - 80, 110, withAlpha(palette::gold, 0.12 * (frame - 3)),
                          withAlpha(palette::gold, 0));
        cairo_fill(cr);
    }
    const int suits[] = {SuitClub, SuitDiamond, SuitSpade, SuitHeart};
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, h - 14);
        // Fully open, the outer cards' far corners stay a few pixels inside the picture.
        cairo_rotate(cr, (-30 + 20 * i) * open * M_PI / 180);
        auto outline = [&](cairo_t* c) { cardOutline(c, -cw / 2, -ch - 26, cw, ch); };
        dropShadow(cr, outline, 2, 3, 5, 0.4);
        drawCardFace(cr, -cw / 2, -ch - 26, cw, ch, suits[i], 1);
        cairo_restore(cr);
    }
    if (frame >= 5) {
        const double spots[][3] = {
            {30, 40, 9}, {w - 28.0, 30, 11}, {w / 2.0, 14, 8}, {18, 110, 7}, {w - 16.0, 100, 8}};
        for (const auto& s : spots) {
            const double r = s[2] * (frame == 6 ? 1.0 : 0.6);
            starPath(cr, s[0], s[1], r, r * 0.3, 4);
            setColour(cr, withAlpha(hex(0xFFF6C0), 0.95));
            cairo_fill(cr);
        }
    }
}

// ---- lose ----

// 480 px high like the play screen's table, so that the panel has the table's scale; clear
// around the panel so the lost position stays in view. A 3:2 window shows 720 px of the
// 800 px reference width: the panel and its row of four buttons keep within that.
constexpr int kLosePanelW = 670, kLoseButtonW = 140;

void paintLosePanel(cairo_t* cr, int w, int) {
    const double px = 15, py = 128, pw = w - 30, ph = 262;
    drawPanel(cr, px, py, pw, ph, 22);
    drawPanelTitle(cr, "No More Moves", px + 20, py + 16, pw - 40, 56, 38);
    drawPanelText(cr,
                  "Restart this deal, try a new one, play on (undo still works), or rewind to "
                  "the last position from which a win still exists.",
                  px + 40, py + 74, pw - 80, 86, 20);
}

} // namespace

std::vector<Picture> dialogPictures() {
    std::vector<Picture> out;
    out.push_back(jpg("pause_bg_desk_normal", kScreenWidth, kScreenHeight, paintPauseBackground));
    add(out, buttonPictures("pause_btn_resume", 190, 62, "Resume", greenButton()));
    add(out, buttonPictures("pause_btn_newgame", 190, 62, "New Game", blueButton()));
    add(out, buttonPictures("pause_btn_saveexit", 190, 62, "Save & Exit", goldButton()));

    out.push_back(
        png("newgame_bg_desk_normal", kScreenWidth, kScreenHeight, [](cairo_t* cr, int w, int h) {
            paintConfirmation(cr, w, h, "New Game?",
                              "Start a new deal now? The game in progress will count as lost.",
                              300);
        }));
    out.push_back(png(
        "newgame_bg_restart_normal", kScreenWidth, kScreenHeight, [](cairo_t* cr, int w, int h) {
            paintConfirmation(
                cr, w, h, "Restart?",
                "Deal this game again from the start? The game in progress will count as lost.",
                300);
        }));
    add(out, buttonPictures("newgame_btn_ok", 140, 56, "OK", greenButton()));
    add(out, buttonPictures("newgame_btn_cancel", 140, 56, "Cancel", redButton()));
    out.push_back(
        png("reset_bg_desk_normal", kScreenWidth, kScreenHeight, [](cairo_t* cr, int w, int h) {
            paintConfirmation(
                cr, w, h, "Reset Statistics?",
                "Games won, games played, best time and fewest moves go back to zero. "
                "Your saved game is kept.",
                315);
        }));
    add(out, buttonPictures("reset_btn_ok", 140, 56, "OK", greenButton()));
    add(out, buttonPictures("reset_btn_cancel", 140, 56, "Cancel", redButton()));

    out.push_back(
        jpg("gameover_bg_youwin_normal", kScreenWidth, kScreenHeight, paintWinBackground));
    out.push_back(png("gameover_bg_moves_normal", kBoardW, kBoardH, paintResultBoard));
    out.push_back(png("gameover_dec_newrecord_normal", 140, 140, paintRecordBadge));
    for (int f = 1; f <= 6; ++f)
        out.push_back(png("gameover_bg_youwin0" + std::to_string(f) + "_normal", 220, 200,
                          [f](cairo_t* cr, int w, int h) { paintWinFrame(cr, w, h, f); }));
    // The menu button stands 160 design units (by the window's width) right of the new-game
    // button's left edge plus its width; on the widest screens the two come close, so their
    // faces are inset.
    add(out, insetButtonPictures("gameover_btn_newgame", 170, 60, 14, "New Game", greenButton()));
    add(out, insetButtonPictures("gameover_btn_menu", 170, 60, 14, "Menu", blueButton()));

    out.push_back(png("restart_bg_desk_normal", kLosePanelW, kScreenHeight, paintLosePanel));
    add(out, buttonPictures("restart_btn_restart", kLoseButtonW, 60, "Restart", blueButton()));
    add(out, buttonPictures("restart_btn_newgame", kLoseButtonW, 60, "New Game", greenButton()));
    add(out, buttonPictures("restart_btn_continue", kLoseButtonW, 60, "Play On", goldButton()));
    add(out, buttonPictures("restart_btn_rewind", kLoseButtonW, 60, "Rewind", redButton()));
    return out;
}

} // namespace assetgen

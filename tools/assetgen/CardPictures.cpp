// The card pictures, named by the game's rule: "play_card" + placement infix + suit word +
// two-digit value + "_normal480.png", the back "play_bg_cardback_normal480.png", and the three
// dark masks laid over a card of each placement; all packed onto one atlas page.

#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Manifest.h"

#include <cstdio>

namespace assetgen {

namespace {

struct Placement {
    const char* infix;  // "" in a column, "1" on a foundation, "2" in a cell
    int width, height;
};

// Design sizes 42 x 64, 25 x 38 and 34 x 52 points, in pixels of the 800 x 480 screen.
constexpr Placement placements[] = {{"", 70, 96}, {"1", 42, 57}, {"2", 57, 78}};

const char* const suitWords[] = {"_heart", "_spade", "_club", "_diamond"};

std::string faceFile(const Placement& p, int suit, int value) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return std::string("play_card") + p.infix + suitWords[suit] + digits + "_normal480.png";
}

void paintMask(cairo_t* cr, int w, int h) {
    cardOutline(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.08, 0.5);
    cairo_fill(cr);
}

}  // namespace

std::vector<Picture> cardPictures() {
    std::vector<Picture> pictures;
    for (const Placement& p : placements)
        for (int suit = 0; suit < 4; ++suit)
            for (int value = 1; value <= 13; ++value)
                pictures.push_back(direct(faceFile(p, suit, value), p.width, p.height,
                                          [suit, value](cairo_t* cr, int w, int h) {
                                              drawCardFace(cr, 0, 0, w, h, suit, value);
                                          }));
    pictures.push_back(direct("play_bg_cardback_normal480.png", 70, 96,
                              [](cairo_t* cr, int w, int h) { drawCardBack(cr, 0, 0, w, h); }));
    for (const Placement& p : placements)
        pictures.push_back(
            png(std::string("play_card") + p.infix + "_frontmask_normal", p.width, p.height, paintMask));
    // The table draws every card, of any place, with its mask: one page for all of them.
    for (Picture& p : pictures) p.atlas = "play_cards_atlas.png";
    return pictures;
}

}  // namespace assetgen

// The card pictures, named by the game's rule (game/resources/ImageNames.h): the faces of each
// placement, the back, and the three dark masks laid over a card of each placement; all packed
// onto one atlas page.

#include "game/resources/ImageNames.h"
#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Manifest.h"

namespace assetgen {

namespace {

struct Placement {
    TexureType type;
    int width, height;
};

// Design sizes 42 x 64, 25 x 38 and 34 x 52 points, in pixels of the 800 x 480 screen.
constexpr Placement placements[] = {
    {TexureTypeBuild, 70, 96}, {TexureTypeStack, 42, 57}, {TexureTypeTrans, 57, 78}};

void paintMask(cairo_t* cr, int w, int h) {
    cardOutline(cr, 0, 0, w, h);
    cairo_set_source_rgba(cr, 0.02, 0.04, 0.08, 0.5);
    cairo_fill(cr);
}

} // namespace

std::vector<Picture> cardPictures() {
    std::vector<Picture> pictures;
    for (const Placement& p : placements)
        for (int suit = 0; suit < kSuitCount; ++suit)
            for (int value = 1; value <= 13; ++value)
                pictures.push_back(direct(imageNames::pokerCardFileName(suit, value, p.type),
                                          p.width, p.height,
                                          [suit, value](cairo_t* cr, int w, int h) {
                                              drawCardFace(cr, 0, 0, w, h, suit, value);
                                          }));
    pictures.push_back(direct(std::string(imageNames::cardBackFile), 70, 96,
                              [](cairo_t* cr, int w, int h) { drawCardBack(cr, 0, 0, w, h); }));
    for (const Placement& p : placements)
        pictures.push_back(
            png(std::string("play_card") + imageNames::cardPlacement(p.type) + "_frontmask_normal",
                p.width, p.height, paintMask));
    // The table draws every card, of any place, with its mask: one page for all of them.
    for (Picture& p : pictures) p.atlas = "play_cards_atlas.png";
    return pictures;
}

} // namespace assetgen

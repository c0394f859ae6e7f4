// The splash, "Default480.jpg": shown unscaled and centred for one second at start-up, so it
// fills the 800 x 480 reference screen exactly.

#include "game/resources/ImageNames.h"
#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Manifest.h"

#include <cmath>

namespace assetgen {

namespace {

// The four aces and a king, fanned from a point below them.
void paintFan(cairo_t* cr, double cx, double pivotY) {
    const int suits[] = {SuitSpade, SuitHeart, SuitClub, SuitDiamond, SuitHeart};
    const int values[] = {1, 1, 1, 1, 13};
    const double cw = 104, ch = 143;
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, pivotY);
        cairo_rotate(cr, (i - 2) * 0.2);
        auto card = [&](cairo_t* c) { cardOutline(c, -cw / 2, -ch - 70, cw, ch); };
        dropShadow(cr, card, 2, 4, 6, 0.45);
        drawCardFace(cr, -cw / 2, -ch - 70, cw, ch, suits[i], values[i]);
        cairo_restore(cr);
    }
}

void paintSplash(cairo_t* cr, int w, int h) {
    paintFelt(cr, 0, 0, w, h, hex(0x1E7A3A), 11);
    paintFan(cr, w / 2.0, 260);

    TextStyle title;
    title.font = "DejaVu Serif Bold";
    title.size = 104;
    title.colour = palette::gold;
    title.outline = 3;
    title.outlineColour = withAlpha(palette::woodDark, 0.9);
    title.shadow = 6;
    drawText(cr, "Tableau", 0, 238, w, 130, title);

    TextStyle subtitle;
    subtitle.font = "DejaVu Sans Bold";
    subtitle.size = 28;
    subtitle.colour = palette::cream;
    subtitle.shadow = 2;
    drawText(cr, "Eight columns  \u00b7  four cells  \u00b7  one deck", 0, 372, w, 40, subtitle);
}

} // namespace

std::vector<Picture> splashPictures() {
    return {direct(std::string(imageNames::splashFile), 800, 480, paintSplash)};
}

} // namespace assetgen

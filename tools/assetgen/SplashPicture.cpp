// The splash, "Default480.jpg": shown unscaled and centred for one second at start-up, so it
// fills the 800 x 480 reference screen exactly.

#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Manifest.h"

namespace assetgen {

namespace {

void paintSplash(cairo_t* cr, int w, int h) {
    paintFelt(cr, 0, 0, w, h, hex(0x1E7A3A), 11);

    TextStyle title;
    title.font = "DejaVu Serif Bold";
    title.size = 104;
    title.colour = palette::gold;
    title.outline = 3;
    title.outlineColour = withAlpha(palette::woodDark, 0.9);
    title.shadow = 6;
    drawText(cr, "Tableau", 0, h * 0.30, w, 130, title);

    TextStyle subtitle;
    subtitle.font = "DejaVu Sans Bold";
    subtitle.size = 28;
    subtitle.colour = palette::cream;
    subtitle.shadow = 2;
    drawText(cr, "Eight columns  \u00b7  four cells  \u00b7  one deck", 0, h * 0.58, w, 40, subtitle);
}

}  // namespace

std::vector<Picture> splashPictures() { return {direct("Default480.jpg", 800, 480, paintSplash)}; }

}  // namespace assetgen

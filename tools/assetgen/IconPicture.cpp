// The desktop window's icon, "icon.png": two cards, an ace over a king, on a round-cornered
// square of table felt, drawn large enough that a window manager can scale it down sharply.

#include "tools/assetgen/CardArt.h"
#include "tools/assetgen/Manifest.h"

namespace assetgen {

namespace {

constexpr int iconSize = 128;

void paintIcon(cairo_t* cr, int w, int h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, 22);
    cairo_clip(cr);
    paintFelt(cr, 0, 0, w, h, hex(0x1E7A3A), 5);
    cairo_reset_clip(cr);
    const double cw = 58, ch = 80;
    const struct {
        double angle;
        double dx;
        int suit;
        int value;
    } cards[] = {{-0.22, -14, SuitHeart, 13}, {0.16, 14, SuitSpade, 1}};
    for (const auto& card : cards) {
        cairo_save(cr);
        cairo_translate(cr, w / 2.0 + card.dx, h / 2.0 + 4);
        cairo_rotate(cr, card.angle);
        auto outline = [&](cairo_t* c) { cardOutline(c, -cw / 2, -ch / 2, cw, ch); };
        dropShadow(cr, outline, 1.5, 3, 4, 0.5);
        drawCardFace(cr, -cw / 2, -ch / 2, cw, ch, card.suit, card.value);
        cairo_restore(cr);
    }
}

} // namespace

std::vector<Picture> iconPictures() {
    return {direct("icon.png", iconSize, iconSize, paintIcon)};
}

} // namespace assetgen

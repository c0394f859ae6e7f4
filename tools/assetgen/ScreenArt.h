#pragma once

// What the menu and dialog screens share: the size of their backgrounds, the way menu screens
// place design coordinates on them, titles, the dimming behind a dialog, and small icons.

#include "tools/assetgen/Draw.h"

#include <string>

namespace assetgen {

// A screen's background: 480 px high (its height sets the screen's scale) and wide enough for
// a 21:9 screen.
constexpr int kScreenWidth = 1120;
constexpr int kScreenHeight = 480;
// On the 800 x 480 reference screen the background overhangs each side by this much.
constexpr double kOverhang = (kScreenWidth - 800) / 2.0;

// Where a menu screen puts design x (centred, 1.5 px a unit) and design y (measured from the
// bottom), in pixels of a background `width` wide, y from its top.
double menuX(double designX, double width = kScreenWidth);
double menuY(double designY);

// A gold serif title with a dark rim, centred in the box.
void drawTitle(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
               double size);
// A dialog's title on its cream panel: dark red-brown, centred in the box.
void drawPanelTitle(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                    double size);
// Body text (Pango markup) on a cream panel: dark ink, wrapped, centred in the box's height;
// shrunk until it fits the box.
void drawPanelText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                   double size, Align align = Align::Centre);
// A dark green board with a gold rim and a soft shadow, on which light captions stand (the
// menu's statistics, the win screen's result).
void drawDarkBoard(cairo_t* cr, double x, double y, double w, double h, double radius);
// Darkens the whole picture behind a dialog, so the screen under it recedes.
void drawScrim(cairo_t* cr, int w, int h);

// Button faces with an icon before the label.
ButtonIcon backArrowIcon();
ButtonIcon starIcon();
// A square icon at the left of the face and the label centred in the rest; pass it with an
// empty label to the button helpers.
ButtonIcon iconAndLabel(ButtonIcon icon, std::string label, double size);

// A button picture set whose face is inset by `margin` px of transparency on the left and
// right, for rows whose buttons are placed overlapping.
std::vector<Picture> insetButtonPictures(const std::string& stem, int w, int h, int margin,
                                         const std::string& label, const ButtonStyle& style,
                                         bool withUnselected = false, const ButtonIcon& icon = {});

} // namespace assetgen

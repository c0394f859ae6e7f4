#pragma once

// Text drawn with Pango in a box, and its measure.

#include "tools/assetgen/Colour.h"

#include <cairo.h>

#include <string>

namespace assetgen {

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Middle };

struct TextStyle {
    std::string font = "DejaVu Sans Bold";
    double size = 20; // pixel height of the em
    Colour colour = palette::white;
    Align align = Align::Centre;
    VAlign valign = VAlign::Middle;
    bool wrap = false;        // wrap at the box width (multi-line text)
    bool markup = false;      // text is Pango markup (<b>, <i>, <span>)
    double lineSpacing = 1.0; // factor on the font's line height
    double outline = 0;       // width of a dark outline around the glyphs, 0 for none
    Colour outlineColour = withAlpha(palette::black, 0.6);
    double shadow = 0; // offset of a soft drop shadow below the text, 0 for none
};

// Draws text in the box (x, y, w, h). Text that is too wide for one line (without wrap) is
// shrunk to fit the box width.
void drawText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
              const TextStyle& style);
// The height the text takes when wrapped to width w.
double textHeight(const std::string& text, double w, const TextStyle& style);

// Frees the font caches that Pango, cairo and fontconfig keep for the process; call once at
// the end, after the last text is drawn, so leak checkers see only real leaks.
void releaseTextCaches();

} // namespace assetgen

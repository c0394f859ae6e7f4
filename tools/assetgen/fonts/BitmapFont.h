#pragma once

// A bitmap font in AngelCode's text format: a description file ("<stem>.fnt") naming one page
// picture ("<stem>.png") on which every glyph is drawn white, ready to be tinted.

#include "tools/assetgen/Picture.h"
#include "tools/assetgen/fonts/StyledGlyph.h"

#include <string>
#include <vector>

namespace assetgen {

struct FontRecipe {
    std::string stem;   // "fontcuyuan24-h" gives fontcuyuan24-h.fnt and fontcuyuan24-h.png
    std::string family; // fontconfig family and style of the outline font
    std::string style;
    int pixelSize = 24;
    double embolden = 0; // pixels added to every stroke
    GlyphStyle look;
    int pageWidth = 256;
};

struct FontGlyph {
    char32_t id = 0;
    int x = 0, y = 0, width = 0, height = 0; // on the page
    int xoffset = 0, yoffset = 0;            // from the pen and the top of the line
    int xadvance = 0;
};

struct BitmapFont {
    FontRecipe recipe; // as drawn: sizes in the pixels of its density
    double density = 1;
    int lineHeight = 0;
    int base = 0; // top of the line to the baseline
    int pageWidth = 0;
    int pageHeight = 0;
    std::vector<FontGlyph> glyphs;   // printable ASCII, in code order
    std::vector<std::uint32_t> page; // premultiplied ARGB, pageWidth * pageHeight
};

// Renders every printable ASCII character and packs them on one page. The digits share one
// advance, so that a running clock does not shift its label from second to second. At a
// density above 1 every size of the recipe (the em, strokes, rims, shadow, page width) is that
// many times larger, and so are the description's numbers.
BitmapFont buildBitmapFont(const FontRecipe& recipe, double density = 1);

// The description file's text.
std::string fntText(const BitmapFont& font);

// The page as a picture of the font's pack, named by its file, made for its density only.
Picture pagePicture(const BitmapFont& font);

} // namespace assetgen

/*
 * Builds a bitmap font from a recipe in one run and then describes it as text and as a picture.
 * buildBitmapFont scales the recipe, renders and styles the characters, settles the line's
 * measures, and only then packs, draws and evens out the digits. The styled glyphs and the font's
 * glyph records run in parallel, joined by index alone. fntText and pagePicture read the finished
 * font and change nothing in it.
 */
#include "tools/assetgen/fonts/BitmapFont.h"

#include "tools/assetgen/Manifest.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr int kSpacing = 2; // empty pixels between glyphs, so that filtering never bleeds

std::vector<StyledGlyph> renderAll(const FontRecipe& recipe, const FontFace& face) {
    const int capHeight = face.render(U'H').top;
    std::vector<StyledGlyph> glyphs;
    // Entry i holds character 32 + i; pack derives each id from that index, so no character may be
    // skipped here.
    for (char32_t c = 32; c < 127; ++c)
        glyphs.push_back(styleGlyph(face.render(c), recipe.look, capHeight));
    return glyphs;
}

// Digits are drawn centred in a cell as wide as the widest digit.
void tabulateDigits(std::vector<FontGlyph>& glyphs) {
    auto digit = [](const FontGlyph& g) { return g.id >= U'0' && g.id <= U'9'; };
    int widest = 0;
    for (const FontGlyph& g : glyphs)
        if (digit(g)) widest = std::max(widest, g.xadvance);
    for (FontGlyph& g : glyphs)
        if (digit(g)) {
            // With a widest advance of 14, a digit of advance 9 moves right by 2 and the odd pixel
            // falls on its right. Only offset and advance change, so the places on the page stay
            // valid.
            g.xoffset += (widest - g.xadvance) / 2;
            g.xadvance = widest;
        }
}

// 122 gives 128, 128 stays 128, and anything up to 1 gives 1.
int nextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// Shelf packing in code order: rows of glyphs left to right.
void pack(BitmapFont& font, const std::vector<StyledGlyph>& styled) {
    int x = kSpacing, y = kSpacing, shelf = 0;
    for (std::size_t i = 0; i < styled.size(); ++i) {
        const StyledGlyph& s = styled[i];
        // Checked against an empty shelf, so that starting a new one always makes enough room: a
        // 256 pixel page takes glyphs up to 252 wide.
        if (s.width + 2 * kSpacing > font.pageWidth)
            throw std::runtime_error(font.recipe.stem + ": glyph wider than its page");
        // On a 256 pixel page with x at 200, a glyph 54 wide still fits, while one of 55 opens the
        // next shelf below the tallest glyph of this one.
        if (x + s.width + kSpacing > font.pageWidth) {
            x = kSpacing;
            y += shelf + kSpacing;
            shelf = 0;
        }
        FontGlyph g;
        g.id = static_cast<char32_t>(32 + i);
        // A glyph without pixels takes no room on the page but keeps its record, because its
        // advance still moves the pen.
        g.x = s.width ? x : 0;
        g.y = s.width ? y : 0;
        g.width = s.width;
        g.height = s.height;
        g.xoffset = s.left;
        g.yoffset = s.width ? font.base - s.top : 0;
        g.xadvance = s.advance;
        font.glyphs.push_back(g);
        if (s.width) {
            x += s.width + kSpacing;
            shelf = std::max(shelf, s.height);
        }
    }
    font.pageHeight = nextPowerOfTwo(y + shelf + kSpacing);
}

void drawPage(BitmapFont& font, const std::vector<StyledGlyph>& styled) {
    // Needs the page height and positions that pack has set. Zero is fully transparent, and since
    // packed glyphs never overlap, rows can be copied without blending.
    font.page.assign(static_cast<std::size_t>(font.pageWidth) * font.pageHeight, 0);
    for (std::size_t i = 0; i < styled.size(); ++i) {
        const StyledGlyph& s = styled[i];
        const FontGlyph& g = font.glyphs[i];
        for (int y = 0; y < s.height; ++y)
            std::copy_n(s.pixels.begin() + static_cast<std::ptrdiff_t>(y) * s.width, s.width,
                        font.page.begin() + static_cast<std::ptrdiff_t>(g.y + y) * font.pageWidth +
                            g.x);
    }
}

// Whole-pixel sizes are rounded, strokes and rims stay fractional: at density 1.5 a size of 25
// becomes 38 and an outline of 1 becomes 1.5.
FontRecipe scaled(FontRecipe recipe, double density) {
    auto times = [density](int pixels) { return static_cast<int>(std::lround(pixels * density)); };
    recipe.pixelSize = times(recipe.pixelSize);
    recipe.embolden *= density;
    recipe.look.outline *= density;
    recipe.look.shadow = times(recipe.look.shadow);
    recipe.pageWidth = times(recipe.pageWidth);
    return recipe;
}

} // namespace

BitmapFont buildBitmapFont(const FontRecipe& unscaled, double density) {
    const FontRecipe recipe = scaled(unscaled, density);
    const FontFace face(recipe.family, recipe.style, recipe.pixelSize, recipe.embolden);
    BitmapFont font;
    font.recipe = recipe;
    font.density = density;
    font.pageWidth = recipe.pageWidth;
    const std::vector<StyledGlyph> styled = renderAll(recipe, face);
    // The rims and shadows reach beyond the font's own line; widen the line so that every
    // glyph lies inside it and a label's box holds all of its ink.
    int above = face.ascender(), below = face.lineHeight() - face.ascender() + recipe.look.shadow;
    // With above at 19 and below at 7, a glyph of top 21 and height 23 raises above to 21 and
    // leaves below at 7, giving a line of 28. This must precede pack, which measures yoffset from
    // base.
    for (const StyledGlyph& s : styled) {
        above = std::max(above, s.top);
        below = std::max(below, s.height - s.top);
    }
    font.base = above;
    font.lineHeight = above + below;
    pack(font, styled);
    drawPage(font, styled);
    tabulateDigits(font.glyphs);
    return font;
}

std::string fntText(const BitmapFont& font) {
    std::ostringstream out;
    out << "info face=\"" << font.recipe.family << "\" size=" << font.recipe.pixelSize
        << " bold=" << (font.recipe.style == "Bold" ? 1 : 0)
        << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
        << kSpacing << "," << kSpacing << "\n";
    out << "common lineHeight=" << font.lineHeight << " base=" << font.base
        << " scaleW=" << font.pageWidth << " scaleH=" << font.pageHeight << " pages=1 packed=0\n";
    out << "page id=0 file=\"" << font.recipe.stem << ".png\"\n";
    out << "chars count=" << font.glyphs.size() << "\n";
    for (const FontGlyph& g : font.glyphs)
        out << "char id=" << static_cast<unsigned>(g.id) << " x=" << g.x << " y=" << g.y
            << " width=" << g.width << " height=" << g.height << " xoffset=" << g.xoffset
            << " yoffset=" << g.yoffset << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
    return out.str();
}

Picture pagePicture(const BitmapFont& font) {
    // The drawing callback shares ownership of this copy, so the picture can be drawn after the
    // font is gone.
    auto pixels = std::make_shared<const std::vector<std::uint32_t>>(font.page);
    const int width = font.pageWidth;
    const int height = font.pageHeight;
    Picture picture = direct(
        font.recipe.stem + ".png", width, height, [pixels, width, height](cairo_t* cr, int, int) {
            // cairo borrows the pixels rather than copying them and asks for a mutable pointer;
            // the page serves only as a source, so the const data is not written.
            cairo_surface_t* page = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels->data())),
                CAIRO_FORMAT_ARGB32, width, height, width * 4);
            // Replaces the target's pixels, alpha included, instead of blending over what is
            // there.
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr, page, 0, 0);
            cairo_paint(cr);
            cairo_surface_destroy(page);
        });
    picture.madeFor = font.density;
    return picture;
}

} // namespace assetgen

/*
 * Finds an outline font's file through fontconfig and turns its characters into coverage bitmaps
 * with FreeType. The constructor resolves the file first, then opens the library and the face and
 * sets the size, throwing at the first step that fails. Each render call reuses the face's single
 * glyph slot and copies the result out, so although render is const, one FontFace must not render
 * on two threads at once.
 */
#include "tools/assetgen/fonts/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::string patternString(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    // Reads the first value only. The pattern owns the string, hence the copy; a missing value
    // comes back empty.
    if (FcPatternGetString(p, object, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

// fontconfig always answers with its closest font; accept it only when it is the one asked for.
std::string findFontFile(const std::string& family, const std::string& style) {
    if (!FcInit()) throw std::runtime_error("fontconfig does not start");
    Pattern query(FcPatternCreate());
    FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(query.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    // FcFontMatch expects both substitutions to have been applied to the query.
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, query.get(), &result));
    if (!match || patternString(match.get(), FC_FAMILY) != family ||
        patternString(match.get(), FC_STYLE) != style)
        throw std::runtime_error("font not installed: " + family + " " + style);
    return patternString(match.get(), FC_FILE);
}

// Rounds 26.6 fixed point, 64 units to the pixel, to the nearest pixel: 600 (9.375) gives 9 and
// 608 (9.5) gives 10.
int pixels(FT_Pos pos26_6) {
    return static_cast<int>((pos26_6 + 32) >> 6);
}

} // namespace

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes before the library that owns it. Either may still be null, as this also runs
    // when the constructor throws halfway.
    ~Handles() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

FontFace::FontFace(const std::string& family, const std::string& style, int pixelSize,
                   double embolden)
    : handles_(std::make_unique<Handles>()), file_(findFontFile(family, style)),
      embolden_(std::lround(embolden * 64)) {
    if (FT_Init_FreeType(&handles_->library) != 0)
        throw std::runtime_error("FreeType does not start");
    if (FT_New_Face(handles_->library, file_.c_str(), 0, &handles_->face) != 0)
        throw std::runtime_error("cannot open font " + file_);
    if (FT_Set_Pixel_Sizes(handles_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
        throw std::runtime_error("font cannot take size " + std::to_string(pixelSize));
}

// Defaulted here because the unique_ptr needs the complete Handles type to delete it.
FontFace::~FontFace() = default;

GlyphBitmap FontFace::render(char32_t code) const {
    FT_Face face = handles_->face;
    if (FT_Get_Char_Index(face, code) == 0 && code != U' ')
        throw std::runtime_error("font " + file_ + " lacks character " + std::to_string(code));
    // Loads without rendering, so that the outline can still be thickened; a glyph stored as a
    // bitmap is refused.
    if (FT_Load_Char(face, code, FT_LOAD_TARGET_LIGHT) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        throw std::runtime_error("cannot load character " + std::to_string(code));
    const FT_GlyphSlot slot = face->glyph;
    // Must come before rendering. The advance grows with the strokes to keep the gap to the next
    // glyph: half a pixel is 32 units, taking an advance of 600 to 632, which rounds to 10 pixels
    // instead of 9.
    if (embolden_ != 0) {
        FT_Outline_Embolden(&slot->outline, embolden_);
        slot->advance.x += embolden_;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
        throw std::runtime_error("cannot render character " + std::to_string(code));
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphBitmap glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = pixels(slot->advance.x);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    // Rows in the slot lie pitch bytes apart, which can exceed the width; the copy drops that
    // padding.
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] =
                bitmap.buffer[y * bitmap.pitch + x];
    return glyph;
}

// The font's own measure at this size, without emboldening, which is why buildBitmapFont also
// checks the extent of every glyph.
int FontFace::ascender() const {
    return pixels(handles_->face->size->metrics.ascender);
}

int FontFace::lineHeight() const {
    return pixels(handles_->face->size->metrics.height);
}

} // namespace assetgen

#if defined(__SANITIZE_ADDRESS__)
// fontconfig (here and under Pango) keeps a few allocations for the life of the process that
// the leak checker of sanitizer builds cannot see being kept. Weak, so that the engine's text
// layer, which says the same, wins when both are linked into one program.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

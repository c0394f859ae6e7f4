#pragma once

// One outline font opened with FreeType at a fixed pixel size. The font is found through
// fontconfig by family and style; a font other than the one asked for would change the bytes
// of the pack silently, so a missing font is an error, not a fallback.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

// The coverage (0..255) of one rendered glyph and where it sits against the pen position on
// the baseline: `left` pixels right of the pen, `top` pixels above the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;                    // whole pixels
    std::vector<std::uint8_t> coverage; // width * height, row by row
};

class FontFace {
public:
    // Throws std::runtime_error when no installed font has this family and style. `embolden`
    // thickens every stroke by that many pixels.
    FontFace(const std::string& family, const std::string& style, int pixelSize,
             double embolden = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    GlyphBitmap render(char32_t code) const;
    int ascender() const;   // pixels above the baseline
    int lineHeight() const; // pixels from one baseline to the next
    const std::string& file() const { return file_; }

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    std::string file_;
    long embolden_; // 26.6 fixed point
};

} // namespace assetgen

/*
 * Draws UTF-8 text into an RGBA picture with FreeType. The bytes are decoded to code points,
 * broken into lines and measured, and then rendered glyph by glyph into a blank white image. All
 * steps work on one cached FT_Face that they change in place: its pixel size must be set before
 * anything is measured, and each FT_Load_Char overwrites the glyph loaded before it. Nothing here
 * locks the cache or the faces, so calls must not overlap between threads.
 */
#include "engine/text/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace engine {

namespace {

// FreeType and the faces opened are kept for the life of the process: fonts are few and
// reopening a face for every label would cost more than it saves.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return lib;
}

// Failures are cached as well: a file that could not be opened stays a null face for the life of
// the process, even if it appears later.
FT_Face faceFor(const std::string& file) {
    static std::map<std::string, FT_Face> faces;
    auto found = faces.find(file);
    if (found != faces.end()) {
        return found->second;
    }
    FT_Face face = nullptr;
    if (library() == nullptr || file.empty() ||
        FT_New_Face(library(), file.c_str(), 0, &face) != 0) {
        face = nullptr;
    }
    faces.emplace(file, face);
    return face;
}

// A malformed sequence gives U+FFFD and skips one byte only, so decoding picks up again at the
// next character: C3 followed by "A" becomes U+FFFD and then "A".
std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a character. For C3 A9, C3 >> 5 is 6, so one byte follows, and (3 << 6) |
        // 0x29 gives U+00E9.
        int extra = c < 0x80           ? 0
                    : (c >> 5) == 0x6  ? 1
                    : (c >> 4) == 0xE  ? 2
                    : (c >> 3) == 0x1E ? 3
                                       : -1;
        char32_t cp = extra == 0   ? c
                      : extra == 1 ? (c & 0x1F)
                      : extra == 2 ? (c & 0x0F)
                                   : (c & 0x07);
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
            } else {
                cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            }
        }
        out.push_back(ok ? cp : U'\uFFFD');
        i += ok ? extra + 1 : 1;
    }
    return out;
}

// Widths are sums of whole-pixel advances without kerning, the same steps the pen takes when
// drawing, so aligned lines end where they were measured to end.
struct Measure {
    FT_Face face;
    int advance(char32_t c) const {
        if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) != 0) {
            return 0;
        }
        // FreeType counts advances in 1/64 pixel: 640 >> 6 is 10 pixels, and a fraction is
        // dropped.
        return static_cast<int>(face->glyph->advance.x >> 6);
    }
    int width(const std::vector<char32_t>& line) const {
        int w = 0;
        for (char32_t c : line) {
            w += advance(c);
        }
        return w;
    }
};

using Line = std::vector<char32_t>;

// Greedy word wrap of one paragraph into lines no wider than maxWidth (when > 0).
void wrapParagraph(const Line& paragraph, int maxWidth, const Measure& m,
                   std::vector<Line>& lines) {
    if (maxWidth <= 0) {
        lines.push_back(paragraph);
        return;
    }
    Line line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        // Two spaces in a row give an empty word, which adds a space only to a line already begun;
        // spaces at the start of a wrapped paragraph therefore vanish.
        std::size_t end = i;
        while (end < paragraph.size() && paragraph[end] != U' ') {
            ++end;
        }
        Line word(paragraph.begin() + static_cast<long>(i),
                  paragraph.begin() + static_cast<long>(end));
        Line candidate = line;
        if (!candidate.empty()) {
            candidate.push_back(U' ');
        }
        candidate.insert(candidate.end(), word.begin(), word.end());
        // With 10 pixel advances and a maxWidth of 50, "ab cd" measures 50 and fits, while "ab cd
        // ef" measures 80, so "ab cd" is finished and "ef" starts the next line.
        if (m.width(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            for (char32_t c : word) { // a word too wide for the box breaks between characters
                line.push_back(c);
                // The size check leaves at least one character on a line, so a character wider
                // than the box gets a line to itself and no empty line is pushed here.
                if (m.width(line) > maxWidth && line.size() > 1) {
                    line.pop_back();
                    lines.push_back(line);
                    line = {c};
                }
            }
        }
        i = end + 1;
    }
    // Pushed even when empty, so that a blank paragraph keeps its height: "a\n\nb" gives three
    // lines.
    lines.push_back(line);
}

std::vector<Line> layoutLines(const std::vector<char32_t>& text, int maxWidth, const Measure& m) {
    std::vector<Line> lines;
    Line paragraph;
    for (char32_t c : text) {
        if (c == U'\n') {
            wrapParagraph(paragraph, maxWidth, m, lines);
            paragraph.clear();
        } else {
            paragraph.push_back(c);
        }
    }
    wrapParagraph(paragraph, maxWidth, m, lines);
    return lines;
}

void blitGlyph(const FT_Bitmap& bitmap, int left, int top, Image& image) {
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0) {
        return;
    }
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        int y = top + static_cast<int>(row);
        if (y < 0 || y >= image.height) {
            continue;
        }
        for (unsigned col = 0; col < bitmap.width; ++col) {
            int x = left + static_cast<int>(col);
            if (x < 0 || x >= image.width) {
                continue;
            }
            // Rows may be padded, so the offset is counted by pitch and not by width.
            std::uint8_t coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col];
            std::uint8_t& alpha =
                image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
            // Boxes of neighbouring glyphs can overlap; taking the larger coverage keeps the empty
            // corner of one from erasing the edge of another.
            alpha = std::max(alpha, coverage);
        }
    }
}

Image blankImage(int width, int height) {
    Image image{std::max(1, width), std::max(1, height), {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255; // white, fully transparent
        image.rgba[i + 3] = 0;
    }
    return image;
}

} // namespace

Image rasterizeText(const std::string& text, const std::string& fontFile, int pixelSize,
                    const TextLayoutBox& box) {
    FT_Face face = faceFor(fontFile);
    // The size belongs to the shared face, and an earlier call may have left another one there, so
    // it is set on every call.
    if (face == nullptr || pixelSize <= 0 ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        return blankImage(box.width, box.height);
    }
    Measure measure{face};
    std::vector<Line> lines = layoutLines(decodeUtf8(text), box.width, measure);
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    int widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, measure.width(line));
    }
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    Image image =
        blankImage(box.width > 0 ? box.width : widest, box.height > 0 ? box.height : textHeight);

    // `top` goes negative when the text is higher than the box: 60 pixels centred in 40 start at
    // -10, and blitGlyph cuts 10 off both ends.
    int top = 0;
    if (box.verticalAlignment == VerticalAlignment::Centre) {
        top = (image.height - textHeight) / 2;
    } else if (box.verticalAlignment == VerticalAlignment::Bottom) {
        top = image.height - textHeight;
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        int width = measure.width(lines[n]);
        int penX = box.alignment == TextAlignment::Left     ? 0
                   : box.alignment == TextAlignment::Centre ? (image.width - width) / 2
                                                            : image.width - width;
        int baseline = top + static_cast<int>(n) * lineHeight + ascender;
        for (char32_t c : lines[n]) {
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) {
                continue;
            }
            FT_GlyphSlot g = face->glyph;
            blitGlyph(g->bitmap, penX + g->bitmap_left, baseline - g->bitmap_top, image);
            penX += static_cast<int>(g->advance.x >> 6);
        }
    }
    return image;
}

} // namespace engine

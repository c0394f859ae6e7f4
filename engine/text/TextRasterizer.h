#pragma once

#include "engine/render/Image.h"

#include <string>

namespace engine {

enum class TextAlignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Centre, Bottom };

struct TextLayoutBox {
    int width = 0;  // pixels; 0: as wide as the longest line, no wrapping
    int height = 0; // pixels; 0: as high as the lines
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
};

// UTF-8 text drawn with FreeType from a font file at a size in pixels: white, with the glyph
// coverage as alpha, so a tint colours it. Lines break at '\n' and, in a box of some width,
// between words (a word wider than the box breaks between characters). Text beyond the box
// is cut. A font file that cannot be read gives a blank picture of the box (at least 1x1).
Image rasterizeText(const std::string& text, const std::string& fontFile, int pixelSize,
                    const TextLayoutBox& box);

} // namespace engine

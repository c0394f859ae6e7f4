#pragma once

// A glyph made ready for a bitmap-font page: a white face, so that the label's colour tints it,
// over a dark outline and a dark drop shadow, which stay dark under any tint and keep the
// figures legible on the felt.

#include "tools/assetgen/fonts/FontFace.h"

#include <cstdint>
#include <vector>

namespace assetgen {

struct GlyphStyle {
    double outline = 0;     // pixels of dark rim around the face
    int shadow = 0;         // the shadow lies this many pixels below the face
    double edgeAlpha = 0.8; // opacity of the rim and the shadow
    double foot = 0.85;     // brightness of the face at the baseline; 1 at the capitals' tops
};

// Premultiplied ARGB pixels (cairo's ARGB32) of a glyph with its rim and shadow, placed like
// GlyphBitmap: `left` right of the pen, `top` above the baseline.
struct StyledGlyph {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::vector<std::uint32_t> pixels;
};

// `capHeight` is the height above the baseline of the capitals' tops, where the face is at its
// brightest.
StyledGlyph styleGlyph(const GlyphBitmap& glyph, const GlyphStyle& style, int capHeight);

} // namespace assetgen

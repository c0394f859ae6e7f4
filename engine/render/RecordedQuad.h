#pragma once

#include "engine/render/PixelRect.h"

#include <array>
#include <cstdint>

namespace engine {

// One quad of a frame as the GL canvas sends it: enough to draw it again and to tell whether
// two frames drew the same thing at the same place.
struct RecordedQuad {
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
        friend bool operator==(const Vertex&, const Vertex&) = default;
    };
    // Bottom-left, bottom-right, top-left, top-right, in world points; colours premultiplied.
    std::array<Vertex, 4> corners;
    // The serial of the texture page drawn from (Texture::serial), 0 for a plain colour.
    std::uint64_t texture = 0;
    // The scissor of the clip it is drawn under, or the whole framebuffer when unclipped.
    PixelRect scissor;
    // The pixels it may touch: its corners' box, widened to whole pixels, within the scissor.
    PixelRect bounds;
    // The GL name it is drawn with in this frame: not part of what it looks like.
    unsigned glName = 0;

    // The same picture at the same place.
    bool looksLike(const RecordedQuad& o) const {
        return texture == o.texture && corners == o.corners && scissor == o.scissor;
    }
};

} // namespace engine

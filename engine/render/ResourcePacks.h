#pragma once

#include "engine/base/Geometry.h"

#include <array>

namespace engine {

// The resource build draws every picture at each of these densities (pixels per point of the
// 800 x 480 art), under the same file names: the 1x pack in the resource directory itself, each
// denser one in a subfolder of it. Sprites divide a texture's pixels by its pack's density, so
// whatever pack is in use a picture has the same size in points.
struct ResourcePack {
    float density;
    const char* folder; // beside the 1x files; empty for the 1x pack
};

inline constexpr std::array<ResourcePack, 5> kResourcePacks{{
    {1.0f, ""},
    {1.5f, "1.5x"},
    {2.25f, "2.25x"},
    {3.0f, "3x"},
    {4.0f, "4x"},
}};

// The framebuffer height, in pixels, that the 1x pack is drawn for.
inline constexpr float kPackReferenceHeight = 480;

// Framebuffer pixels per point of the art: the game scales its pictures by window height / 480.
inline float framebufferScale(Size framebufferPixels) {
    return framebufferPixels.height / kPackReferenceHeight;
}

// The least dense pack that is not magnified at this scale, or the densest when all would be.
// A hair of tolerance, so that 1080 / 480 picks the 2.25x pack whatever the rounding.
inline constexpr const ResourcePack& packForScale(float scale) {
    for (const ResourcePack& pack : kResourcePacks) {
        if (pack.density + 1e-3f >= scale) {
            return pack;
        }
    }
    return kResourcePacks.back();
}

} // namespace engine

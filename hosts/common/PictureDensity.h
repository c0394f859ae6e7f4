#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Director;
}

namespace hosts {

// Fits the pictures to the framebuffer the host draws on (in pixels, HiDPI included): the
// resource pack of its scale (height / 480, see engine/render/ResourcePacks.h) and the
// Director's framebuffer pixels per window point, at which text labels are drawn. Every host
// calls it before the application starts and again whenever the framebuffer's size changes.
// True when the pack changed, and with it the pictures loaded from then on (see
// TextureCache::setPackScale).
bool fitPicturesTo(engine::Director& director, engine::Size framebufferPixels);

// The window took a new size (points) and framebuffer (pixels): the pictures are fitted to the
// framebuffer first, so that every screen, laid out again, draws with the new pack.
void resizeWindow(engine::Director& director, engine::Size points, engine::Size framebufferPixels);

} // namespace hosts

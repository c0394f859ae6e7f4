#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: straight-alpha RGBA, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The largest picture decoded. The densest resource packs hold 4x the 800x480 art (atlas
// pages near 4096x4096, backgrounds of 3200x1920); these limits leave room above them and
// keep one decode under 256 MB of pixels.
inline constexpr int kMaxImageSide = 8192;
inline constexpr std::int64_t kMaxImagePixels = std::int64_t{64} << 20;

// PNG or JPEG from a file or from memory; nothing when the data is missing, not a PNG or JPEG
// by its signature, damaged, or larger than the limits above (said in the log).
std::optional<Image> decodeImageFile(const std::string& path);
std::optional<Image> decodeImage(const void* bytes, std::size_t size);

// A texture of a decoded picture, owned only by the caller (not entered in the texture cache).
RefPtr<Texture> makeTexture(Image image, std::string sourcePath = {});

// Writes RGBA rows (top first) as a PNG; false when the file cannot be written.
bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);

} // namespace engine

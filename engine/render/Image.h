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

// PNG or JPEG from a file or from memory; nothing when the data is missing or not a picture.
std::optional<Image> decodeImageFile(const std::string& path);
std::optional<Image> decodeImage(const void* bytes, std::size_t size);

// A texture of a decoded picture, owned only by the caller (not entered in the texture cache).
RefPtr<Texture> makeTexture(Image image, std::string sourcePath = {});

// Writes RGBA rows (top first) as a PNG; false when the file cannot be written.
bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);

} // namespace engine

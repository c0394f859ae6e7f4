#include "engine/render/Image.h"

#include "engine/files/FileUtils.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <limits>
#include <memory>
#include <utility>

namespace engine {

namespace {
struct StbFree {
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};
} // namespace

std::optional<Image> decodeImage(const void* bytes, std::size_t size) {
    if (bytes == nullptr || size == 0 ||
        size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load_from_memory(
        static_cast<const stbi_uc*>(bytes), static_cast<int>(size), &w, &h, &channels, 4));
    if (!pixels || w <= 0 || h <= 0) {
        return std::nullopt;
    }
    Image image{w, h, {}};
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(w) * h * 4);
    return image;
}

std::optional<Image> decodeImageFile(const std::string& path) {
    std::optional<std::string> bytes = FileUtils::readFile(path);
    return bytes ? decodeImage(bytes->data(), bytes->size()) : std::nullopt;
}

RefPtr<Texture> makeTexture(Image image, std::string sourcePath) {
    return makeRef<Texture>(image.width, image.height, std::move(image.rgba),
                            std::move(sourcePath));
}

bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        return false;
    }
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

} // namespace engine

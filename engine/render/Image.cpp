/*
 * Turns PNG or JPEG bytes into RGBA pixels and textures, and writes such pixels back as PNG.
 * decodeImage goes from cheap checks to costly ones: signature, PNG chunk lengths, the header's
 * size against the limits, and only then the full decode. Keep that order, as the later steps rely
 * on what the earlier ones let through. A refusal is an empty result, logged here only for chunk
 * or size trouble.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/files/FileLimits.h"
#include "engine/files/FileUtils.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>

namespace engine {

namespace {
struct StbFree {
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

// The decoder knows many formats, and some of them read past their bytes on a short header:
// only the two the resources use are let through.
bool isPngOrJpeg(const void* bytes, std::size_t size) {
    constexpr std::string_view png("\x89PNG\r\n\x1a\n", 8);
    constexpr std::string_view jpeg("\xff\xd8\xff", 3);
    const std::string_view head(static_cast<const char*>(bytes), size);
    return head.starts_with(png) || head.starts_with(jpeg);
}

std::uint32_t bigEndian32(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The decoder makes room for a chunk as its length claims before reading it: a few bytes can
// ask for gigabytes. Every chunk up to the end chunk must lie within the bytes.
bool pngChunksFit(const void* bytes, std::size_t size) {
    const auto* data = static_cast<const unsigned char*>(bytes);
    constexpr std::size_t kFrame = 12; // length, type and check of a chunk
    std::size_t at = 8;
    // The signature check has passed, so size is at least 8, and the length test below keeps `at`
    // within size: this unsigned subtraction cannot wrap.
    while (size - at >= kFrame) {
        const std::uint32_t length = bigEndian32(data + at);
        // Subtracting avoids the overflow that adding a huge length could cause. With 45 bytes and
        // `at` 8, 25 bytes remain for the data, so a length of 26 is refused.
        if (length > size - at - kFrame) {
            return false;
        }
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) {
            return true;
        }
        at += kFrame + length;
    }
    return false;
}

bool withinLimits(int w, int h) {
    // Both limits are inclusive: 8192 x 8192 is exactly 64 << 20 pixels and passes.
    return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide &&
           std::int64_t{w} * h <= kMaxImagePixels;
}
} // namespace

std::optional<Image> decodeImage(const void* bytes, std::size_t size) {
    // The decoder takes its length as an int, so a larger size would not survive the cast below.
    if (bytes == nullptr || size == 0 ||
        size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    if (!isPngOrJpeg(bytes, size)) {
        return std::nullopt;
    }
    if (static_cast<const unsigned char*>(bytes)[0] == 0x89 && !pngChunksFit(bytes, size)) {
        Log::warning("picture refused: a PNG whose chunks do not fit in its ", size, " bytes");
        return std::nullopt;
    }
    const auto* data = static_cast<const stbi_uc*>(bytes);
    const int length = static_cast<int>(size);
    int w = 0;
    int h = 0;
    int channels = 0;
    if (stbi_info_from_memory(data, length, &w, &h, &channels) == 0) {
        return std::nullopt;
    }
    if (!withinLimits(w, h)) {
        Log::warning("picture of ", w, "x", h, " refused: the limit is ", kMaxImageSide,
                     " a side and ", kMaxImagePixels, " pixels");
        return std::nullopt;
    }
    // The load writes w and h again; a result of another size than the one checked is refused.
    const int expectedW = w;
    const int expectedH = h;
    // Asking for 4 channels gives RGBA whatever the file holds; `channels` still reports the
    // file's own count.
    std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_memory(data, length, &w, &h, &channels, 4));
    if (!pixels || w != expectedW || h != expectedH) {
        return std::nullopt;
    }
    Image image{w, h, {}};
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(w) * h * 4);
    return image;
}

std::optional<Image> decodeImageFile(const std::string& path) {
    std::optional<std::string> bytes = FileUtils::readFile(path, fileLimits::kPictureFile);
    return bytes ? decodeImage(bytes->data(), bytes->size()) : std::nullopt;
}

RefPtr<Texture> makeTexture(Image image, std::string sourcePath) {
    return makeRef<Texture>(image.width, image.height, std::move(image.rgba),
                            std::move(sourcePath));
}

bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    // The writer is not told the buffer's size and reads height rows of width * 4 bytes, so 2 x 3
    // pixels need exactly 24.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        return false;
    }
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

} // namespace engine

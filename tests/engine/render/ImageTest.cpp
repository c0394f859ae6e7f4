/*
 * Checks the picture decoder with pictures built in memory: good ones are written by
 * stb_image_write, and broken or oversized ones are made by cutting, editing or assembling bytes
 * by hand. Each string goes through decode, which returns an empty optional for a refusal, so the
 * tests look at the size of what came back, or at its absence and the logged warning.
 */
#include "engine/base/LogRecorder.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

void append(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

std::string encoded(int w, int h, bool jpeg = false) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 200);
    std::string out;
    if (jpeg) {
        stbi_write_jpg_to_func(append, &out, w, h, 4, rgba.data(), 90);
    } else {
        stbi_write_png_to_func(append, &out, w, h, 4, rgba.data(), w * 4);
    }
    return out;
}

// A PNG's signature and header chunk, claiming any size, and its end chunk.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    // The length is given because the literal holds zero bytes, at which the string would
    // otherwise stop: 8 of signature, 4 of chunk length and 4 of chunk type make 16.
    std::string out("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores its numbers highest byte first: 8000 is 0x1f40 and goes in as 00 00 1f 40.
    for (std::uint32_t v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out += static_cast<char>((v >> shift) & 0xff);
        }
    }
    return out + std::string("\x08\x06\0\0\0\0\0\0\0\0\0\0\0IEND\0\0\0\0", 21);
}

std::optional<Image> decode(const std::string& bytes) {
    return decodeImage(bytes.data(), bytes.size());
}

TEST(ImageTest, PngAndJpegDecodeAtTheirSize) {
    struct Case {
        int w, h;
        bool jpeg;
    };
    // The last case has the longest side still accepted; one more is refused in the limits test
    // below.
    for (Case c : {Case{3, 2, false}, Case{8, 8, true}, Case{kMaxImageSide, 1, false}}) {
        std::optional<Image> image = decode(encoded(c.w, c.h, c.jpeg));
        ASSERT_TRUE(image) << c.w << "x" << c.h;
        EXPECT_EQ(image->width, c.w);
        EXPECT_EQ(image->height, c.h);
        EXPECT_EQ(image->rgba.size(), static_cast<std::size_t>(c.w) * c.h * 4);
    }
}

// Other formats the decoder knows read past a short header or ask for gigabytes; a cut PNG
// or JPEG is no picture either.
TEST(ImageTest, OtherFormatsAndCutPicturesAreRefused) {
    const std::string png = encoded(16, 16);
    const std::string jpeg = encoded(16, 16, true);
    for (const std::string& bytes :
         {std::string("P5 8000 8000 65535\n"), std::string("P6\n533 534\n255"),
          std::string("P5\n65535 32767\n"), std::string("BM\x36\0\0\0\0\0\0\0\x36\0\0\0", 14),
          std::string("GIF89a\x10\0\x10\0\0\0\0", 13), std::string("\x89PNG", 4),
          png.substr(0, png.size() / 2), jpeg.substr(0, 20), std::string()}) {
        EXPECT_FALSE(decode(bytes)) << bytes.size() << " bytes";
    }
}

TEST(ImageTest, PicturesBeyondTheLimitsAreRefusedAndLogged) {
    std::string chunkClaims2Gb = encoded(4, 4);
    // Offset 33 is just past the signature (8) and the whole header chunk (4 + 4 + 13 + 4), so
    // these bytes overwrite the next chunk's length with about 2.1 billion.
    chunkClaims2Gb.replace(33, 4, std::string("\x7e\0\0\x4f", 4));
    for (const std::string& bytes :
         {encoded(kMaxImageSide + 1, 1), encoded(1, kMaxImageSide + 1), chunkClaims2Gb,
          pngHeader(8000, 8400), pngHeader(16384, 16384)}) {
        LogRecorder log;
        EXPECT_FALSE(decode(bytes));
        EXPECT_TRUE(log.contains(LogLevel::Warning, "refused")) << bytes.size() << " bytes";
    }
}

} // namespace
} // namespace engine::test

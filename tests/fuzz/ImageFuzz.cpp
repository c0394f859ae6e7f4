// The picture decoder on any bytes. Invariant: a picture comes out only within the size
// limits, with four bytes for each of its pixels.
#include "FuzzCheck.h"

#include "engine/render/Image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = engine::decodeImage(data, size);
    if (image) {
        FUZZ_CHECK(image->width > 0 && image->width <= engine::kMaxImageSide);
        FUZZ_CHECK(image->height > 0 && image->height <= engine::kMaxImageSide);
        FUZZ_CHECK(std::int64_t{image->width} * image->height <= engine::kMaxImagePixels);
        FUZZ_CHECK(image->rgba.size() ==
                   static_cast<std::size_t>(image->width) * image->height * 4);
    }
    return 0;
}

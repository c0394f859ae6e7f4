// The .fnt reader on any text. Invariant: a font it accepts has a line height, only pages
// that are plain file names beside the font, and every glyph on one of them within the
// picture limits.
#include "FuzzCheck.h"

#include "engine/text/BitmapFontData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool plainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto font =
        engine::parseBitmapFont(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!font) {
        return 0;
    }
    FUZZ_CHECK(font->lineHeight >= 1);
    FUZZ_CHECK(!font->pages.empty());
    for (const auto& page : font->pages) {
        FUZZ_CHECK(plainFileName(page));
    }
    for (const auto& [id, glyph] : font->glyphs) {
        FUZZ_CHECK(glyph.page >= 0 && static_cast<size_t>(glyph.page) < font->pages.size());
        FUZZ_CHECK(glyph.rect.size.width >= 0 && glyph.rect.size.height >= 0);
        FUZZ_CHECK(glyph.rect.origin.x + glyph.rect.size.width <= 2 * 32768);
    }
    return 0;
}

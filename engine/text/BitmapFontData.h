#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One character of a bitmap font, in the pixels of its page picture (y down from the top).
struct BitmapGlyph {
    Rect rect;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

// The contents of a text-format AngelCode .fnt file.
struct BitmapFontData {
    int lineHeight = 0;
    int base = 0;
    std::vector<std::string> pages; // picture file names, relative to the .fnt file
    std::map<int, BitmapGlyph> glyphs;
    std::map<std::pair<int, int>, int> kerning; // (first, second) -> amount

    int kerningBetween(int first, int second) const;
};

// Nothing when the text is not a usable font: a missing or malformed "common" line, no page,
// a page or char line that does not parse, a char on a page that does not exist, or fewer (or
// more) char or kerning lines than a "chars count=" or "kernings count=" line announces (a file
// cut short). Unknown line kinds and keys are ignored; "kerning" lines are optional.
// `trouble`, when given, receives why the text was refused, for the log.
std::optional<BitmapFontData> parseBitmapFont(std::string_view text,
                                              std::string* trouble = nullptr);

} // namespace engine

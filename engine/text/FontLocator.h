#pragma once

#include <string>

namespace engine {

// The font file for a family name, through fontconfig. When no installed font has that
// family, the standard font (DejaVu Sans) is used instead; empty only when not even that
// can be found.
std::string fontFileForName(const std::string& family);

// The family that stands in for missing ones.
inline constexpr const char* kFallbackFontFamily = "DejaVu Sans";

} // namespace engine

// The portable profile's font lookup: no fontconfig, only the font the resource pack carries
// (cmake/portable/PortableFont.cmake copies it there). Every family draws with it.
#include "engine/text/FontLocator.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <filesystem>

namespace engine {

namespace {
constexpr const char* kPackFont = "fonts/DejaVuSans.ttf";
} // namespace

std::string fontFileForName(const std::string& family) {
    std::string file = FileUtils::fullPathForName(kPackFont);
    if (!std::filesystem::exists(file)) {
        Log::error("no font for \"", family, "\": ", file, " is not in the resources");
        return {};
    }
    if (family != kFallbackFontFamily) {
        Log::debug("font family \"", family, "\" drawn with the resources' ", kPackFont);
    }
    return file;
}

} // namespace engine

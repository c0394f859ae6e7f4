#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>
#include <strings.h>

namespace engine {

namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// The file of the best match for `family`, only if the match really has that family
// (fontconfig always answers with something).
std::string exactMatch(const std::string& family) {
    if (family.empty() || FcInit() != FcTrue) {
        return {};
    }
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || result != FcResultMatch) {
        return {};
    }
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return {};
    }
    if (strcasecmp(reinterpret_cast<const char*>(matchedFamily), family.c_str()) != 0) {
        return {};
    }
    return reinterpret_cast<const char*>(file);
}

} // namespace

std::string fontFileForName(const std::string& family) {
    std::string file = exactMatch(family);
    if (file.empty()) {
        file = exactMatch(kFallbackFontFamily);
    }
    if (file.empty()) {
        // Where fonts-dejavu-core puts it, for machines whose fontconfig knows no fonts.
        const char* known = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (std::filesystem::exists(known)) {
            file = known;
        }
    }
    return file;
}

} // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few bytes while it parses its own configuration files, once per process,
// out of our reach; the leak checker of sanitizer builds is told to let exactly that pass.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

#include "engine/text/BitmapFont.h"

#include "engine/base/Log.h"
#include "engine/files/FileLimits.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <filesystem>
#include <set>
#include <utility>

namespace engine {

namespace {

std::map<std::string, RefPtr<BitmapFont>>& fonts() {
    static std::map<std::string, RefPtr<BitmapFont>> loaded;
    return loaded;
}

// The fonts found unusable in this run, each said once in the log however many labels ask for
// it (a purge does not forget them: the file is no better for it).
std::set<std::string>& refusedFonts() {
    static std::set<std::string> refused;
    return refused;
}

void refuse(const std::string& path, const std::string& why) {
    if (refusedFonts().insert(path).second) {
        Log::warning("font refused: ", path, ": ", why, "; its labels stay empty");
    }
}

void registerPurgeHandler() {
    if (Director* director = Director::current()) {
        director->addPurgeHandler("bitmap fonts", &BitmapFont::purge);
    }
}

} // namespace

BitmapFont::BitmapFont(BitmapFontData data, std::vector<RefPtr<Texture>> pages, float density)
    : data_(std::move(data)), pages_(std::move(pages)), density_(density > 0 ? density : 1) {}

Texture* BitmapFont::page(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < pages_.size() ? pages_[index].get()
                                                                         : nullptr;
}

RefPtr<BitmapFont> BitmapFont::load(const std::string& fntName) {
    registerPurgeHandler();
    // Keyed by the pack's file, so that a font of another pack is never handed out.
    const TextureCache::PackFile file = TextureCache::shared().packFileFor(fntName);
    const std::string& path = file.path;
    auto found = fonts().find(path);
    if (found != fonts().end()) {
        return found->second;
    }
    FileUtils::Read read = FileUtils::readBounded(path, fileLimits::kBitmapFont);
    if (!read.bytes) {
        refuse(path, read.trouble);
        return nullptr;
    }
    std::string trouble;
    std::optional<BitmapFontData> data = parseBitmapFont(*read.bytes, &trouble);
    if (!data) {
        refuse(path, trouble.empty() ? "not a bitmap font" : trouble);
        return nullptr;
    }
    // Absolute (as the pack's file is), so the texture cache does not put the resource
    // directory in front again.
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    std::vector<RefPtr<Texture>> pages;
    for (const std::string& page : data->pages) {
        pages.push_back(TextureCache::shared().addImage((dir / page).string()));
    }
    auto font = makeRef<BitmapFont>(std::move(*data), std::move(pages), file.density);
    fonts().emplace(path, font);
    return font;
}

void BitmapFont::purge() {
    fonts().clear();
}

} // namespace engine

#include "engine/text/BitmapFont.h"

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <filesystem>
#include <utility>

namespace engine {

namespace {

std::map<std::string, RefPtr<BitmapFont>>& fonts() {
    static std::map<std::string, RefPtr<BitmapFont>> loaded;
    return loaded;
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
    std::optional<std::string> text = FileUtils::readFile(path);
    std::optional<BitmapFontData> data = text ? parseBitmapFont(*text) : std::nullopt;
    if (!data) {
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

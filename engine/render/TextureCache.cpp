#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

#include <filesystem>
#include <memory>

namespace engine {

namespace {
std::unique_ptr<TextureCache>& sharedSlot() {
    static std::unique_ptr<TextureCache> slot;
    return slot;
}
// One key per file however it is named: by resource name, relative or absolute path.
std::string keyFor(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::absolute(FileUtils::fullPathForName(name), ignored)
        .lexically_normal()
        .string();
}

} // namespace

TextureCache& TextureCache::shared() {
    auto& slot = sharedSlot();
    if (!slot) {
        slot.reset(new TextureCache());
    }
    return *slot;
}

void TextureCache::resetShared() {
    sharedSlot().reset();
}

RefPtr<Texture> TextureCache::addImage(const std::string& name) {
    registerPurgeHandler();
    if (name.empty()) {
        Log::warning("texture without a file name: nothing loaded");
        return nullptr;
    }
    std::string path = keyFor(name);
    auto found = textures_.find(path);
    if (found != textures_.end()) {
        return found->second;
    }
    std::optional<std::string> bytes = FileUtils::readFile(path);
    if (!bytes) {
        Log::warning("texture ", name, " not loaded: cannot read ", path);
        return nullptr;
    }
    std::optional<Image> image = decodeImage(bytes->data(), bytes->size());
    if (!image) {
        Log::warning("texture ", name, " not loaded: ", path, " is not a picture");
        return nullptr;
    }
    ++decodes_;
    RefPtr<Texture> texture = makeTexture(std::move(*image), path);
    textures_.emplace(path, texture);
    return texture;
}

RefPtr<Texture> TextureCache::textureForName(const std::string& name) const {
    auto found = textures_.find(keyFor(name));
    return found != textures_.end() ? found->second : nullptr;
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAll() {
    textures_.clear();
}

void TextureCache::reloadAll() {
    Texture::forgetAllGlNames();
}

// The handler reaches the cache through shared(), never through `this`, so a Director that
// outlives a reset cache does not call into a destroyed one.
void TextureCache::registerPurgeHandler() {
    if (Director* director = Director::current()) {
        director->addPurgeHandler("textures", [] {
            if (sharedSlot()) {
                sharedSlot()->removeUnused();
            }
        });
    }
}

} // namespace engine

#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileLimits.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RenderClient.h"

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

bool TextureCache::setPackScale(float framebufferScale) {
    const ResourcePack& chosen = packForScale(framebufferScale);
    if (&chosen == pack_) {
        return false;
    }
    pack_ = &chosen;
    Log::info("framebuffer scale ", framebufferScale, ": pictures of the ", chosen.density,
              "x pack");
    removeAll();
    if (RenderClient* client = RenderClient::current()) {
        client->purgeCachedData();
    }
    RenderClient::tellPictureChanged();
    return true;
}

RefPtr<Texture> TextureCache::addImage(const std::string& name) {
    registerPurgeHandler();
    if (name.empty()) {
        Log::warning("texture without a file name: nothing loaded");
        return nullptr;
    }
    const Source source = locate(keyFor(name));
    auto found = textures_.find(source.path);
    if (found != textures_.end()) {
        return found->second;
    }
    if (source.fellBack) {
        Log::warning("the ", pack_->folder, " pack lacks ", name, ": its 1x picture is used");
    }
    return load(source, name);
}

TextureCache::PackFile TextureCache::packFileFor(const std::string& name) {
    const Source source = locate(keyFor(name));
    if (source.fellBack) {
        Log::warning("the ", pack_->folder, " pack lacks ", name, ": its 1x file is used");
    }
    return {source.path, source.pack ? source.pack->density : 1.0f};
}

// A path under a pack's folder is that pack's; any other resource is looked for in the pack
// in use, as its own file or in the pack's atlas, before the 1x file stands in for it.
TextureCache::Source TextureCache::locate(const std::string& key) {
    namespace fs = std::filesystem;
    const fs::path resources = keyFor(FileUtils::resourceDirectory().string());
    const fs::path relative = fs::path(key).lexically_relative(resources);
    if (relative.empty() || *relative.begin() == "..") {
        return {key, nullptr, false};
    }
    for (const ResourcePack& pack : kResourcePacks) {
        if (*pack.folder != '\0' && *relative.begin() == pack.folder) {
            return {key, &pack, false};
        }
    }
    const ResourcePack* base = &kResourcePacks.front();
    if (pack_ == base) {
        return {key, base, false};
    }
    std::string inPack = (resources / pack_->folder / relative).string();
    std::error_code ignored;
    if (atlas(*pack_).find(inPack) != nullptr || fs::is_regular_file(inPack, ignored)) {
        return {std::move(inPack), pack_, false};
    }
    return {key, base, true};
}

// Decoded (or cut from its page) and cached under its path.
RefPtr<Texture> TextureCache::load(const Source& source, const std::string& name) {
    const AtlasIndex::Entry* packed =
        source.pack != nullptr ? atlas(*source.pack).find(source.path) : nullptr;
    RefPtr<Texture> texture = packed ? regionOfPage(source, *packed) : decodeFile(source, name);
    if (texture) {
        textures_.emplace(source.path, texture);
    }
    return texture;
}

RefPtr<Texture> TextureCache::decodeFile(const Source& source, const std::string& name) {
    const std::string& path = source.path;
    FileUtils::Read read = FileUtils::readBounded(path, fileLimits::kPictureFile);
    const std::optional<std::string>& bytes = read.bytes;
    if (!bytes) {
        Log::warning("texture ", name, " not loaded: cannot read ", path, " (", read.trouble, ")");
        return nullptr;
    }
    std::optional<Image> image = decodeImage(bytes->data(), bytes->size());
    if (!image) {
        Log::warning("texture ", name, " not loaded: ", path, " is not a picture");
        return nullptr;
    }
    ++decodes_;
    const float density = source.pack != nullptr ? source.pack->density : 1.0f;
    return makeRef<Texture>(image->width, image->height, std::move(image->rgba), path, density);
}

// The page is the one of the region's own pack, found by its path (not looked for again in
// the pack in use: a 1x region is a rectangle of the 1x page).
RefPtr<Texture> TextureCache::regionOfPage(const Source& source, const AtlasIndex::Entry& entry) {
    const Source pageSource{keyFor(entry.pagePath), source.pack, false};
    auto found = textures_.find(pageSource.path);
    RefPtr<Texture> page =
        found != textures_.end() ? found->second : load(pageSource, entry.pagePath);
    if (!page) {
        return nullptr;
    }
    auto region = makeRef<Texture>(page, entry.region, source.path);
    if (region->pixelWidth() == 0) {
        Log::warning("texture ", source.path, " not loaded: its rectangle lies outside ",
                     entry.pagePath);
        return nullptr;
    }
    return region;
}

const AtlasIndex& TextureCache::atlas(const ResourcePack& pack) {
    std::string path =
        keyFor((std::filesystem::path(pack.folder) / AtlasIndex::kFileName).string());
    auto& [readFrom, index] = atlases_[pack.folder];
    if (path != readFrom) {
        readFrom = path;
        index = AtlasIndex(path, &keyFor);
    }
    return index;
}

RefPtr<Texture> TextureCache::textureForName(const std::string& name) {
    auto found = textures_.find(locate(keyFor(name)).path);
    return found != textures_.end() ? found->second : nullptr;
}

std::size_t TextureCache::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, texture] : textures_) {
        bytes += texture->pixels().size();
    }
    return bytes;
}

void TextureCache::removeUnused() {
    // Again while something goes: a page is unused once its last region has gone.
    while (std::erase_if(textures_, [](const auto& entry) {
               return entry.second->referenceCount() == 1;
           }) > 0) {
    }
}

void TextureCache::removeAll() {
    textures_.clear();
    atlases_.clear();
}

void TextureCache::reloadAll() {
    Texture::forgetAllGlNames();
    RenderClient::tellPictureChanged();
}

// The handler reaches the cache through shared(), never through `this`, so a Director that
// outlives a reset cache does not call into a destroyed one.
void TextureCache::registerPurgeHandler() {
    if (RenderClient* client = RenderClient::current()) {
        client->addPurgeHandler("textures", [] {
            if (sharedSlot()) {
                sharedSlot()->removeUnused();
            }
        });
    }
}

} // namespace engine

/*
 * Turns a logical picture name into a file path, then a texture, then a sprite or button, each
 * step building on the one before. A name that fails at the first step travels on as an empty path
 * and a null texture.
 */
#include "game/screens/ScreenPictures.h"

#include "game/resources/PWKResourceManager.h"

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace screen_pictures {

std::string fileOf(const std::string& logicalName) {
    const std::string* file =
        PWKResourceManager::defaultResourceManager()->getImageName(logicalName);
    return file ? engine::FileUtils::fullPathForName(*file) : std::string();
}

engine::RefPtr<engine::Texture> texture(const std::string& logicalName) {
    std::string file = fileOf(logicalName);
    // An empty path never reaches the texture cache.
    return file.empty() ? nullptr : engine::TextureCache::shared().addImage(file);
}

engine::RefPtr<engine::Sprite> sprite(const std::string& logicalName) {
    engine::RefPtr<engine::Texture> picture = texture(logicalName);
    // Without a texture the result is an empty sprite, not null, so callers can scale and place it
    // unchecked.
    return picture ? engine::makeRef<engine::Sprite>(picture) : engine::makeRef<engine::Sprite>();
}

engine::RefPtr<engine::MenuItemImage> button(const std::string& normalName,
                                             const std::string& selectedName,
                                             engine::MenuItemImage::Handler handler) {
    return engine::MenuItemImage::createWithTextures(texture(normalName), texture(selectedName),
                                                     nullptr, std::move(handler));
}

} // namespace screen_pictures

/*
 * Turns a logical name into a file path through the resource manager's mapping, and that path into
 * a texture, sprite or button. All go through pictureFile(), whose empty string marks a name the
 * mapping lacks.
 */
#include "game/resources/Pictures.h"

#include "game/resources/PWKResourceManager.h"

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

std::string pictureFile(const std::string& logicalName) {
    const std::string* file =
        PWKResourceManager::defaultResourceManager()->getImageName(logicalName);
    return file ? engine::FileUtils::fullPathForName(*file) : std::string();
}

engine::RefPtr<engine::Texture> pictureTexture(const std::string& logicalName) {
    std::string file = pictureFile(logicalName);
    return file.empty() ? nullptr : engine::TextureCache::shared().addImage(file);
}

// An unknown name still gives a sprite object, where pictureTexture() gives nullptr.
engine::RefPtr<engine::Sprite> pictureSprite(const std::string& logicalName) {
    std::string file = pictureFile(logicalName);
    return file.empty() ? engine::makeRef<engine::Sprite>() : engine::Sprite::createWithFile(file);
}

// An unknown name reaches create() as an empty path.
engine::RefPtr<engine::MenuItemImage> pictureButton(const std::string& normal,
                                                    const std::string& selected,
                                                    engine::MenuItemImage::Handler handler) {
    return engine::MenuItemImage::create(pictureFile(normal), pictureFile(selected),
                                         std::move(handler));
}

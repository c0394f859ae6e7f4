/*
 * Makes a sprite through the shared texture cache; a failed load gives a default-constructed
 * sprite, not null.
 */
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<Sprite> Sprite::createWithFile(const std::string& path) {
    RefPtr<Texture> texture = TextureCache::shared().addImage(path);
    return texture ? makeRef<Sprite>(texture) : makeRef<Sprite>();
}

} // namespace engine

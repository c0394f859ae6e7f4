#include "game/resources/PWKResourceManager.h"

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

#include <array>
#include <cstdio>

namespace {

engine::RefPtr<PWKResourceManager>& sharedManager() {
    static engine::RefPtr<PWKResourceManager> manager;
    return manager;
}

engine::RefPtr<engine::Texture> textureForFile(const std::string& fileName) {
    return engine::TextureCache::shared().addImage(engine::FileUtils::fullPathForName(fileName));
}

} // namespace

PWKResourceManager::PWKResourceManager()
    : imageMapping(engine::FileUtils::readDictionary(
          engine::FileUtils::fullPathForName(std::string(imageNames::mappingFile)))) {}

PWKResourceManager* PWKResourceManager::defaultResourceManager() {
    auto& manager = sharedManager();
    if (!manager) {
        manager = engine::RefPtr<PWKResourceManager>(new PWKResourceManager());
    }
    return manager.get();
}

void PWKResourceManager::resetDefaultResourceManager() {
    sharedManager().reset();
}

// Writing the result back makes every later request return it unchanged.
const std::string* PWKResourceManager::getImageName(const std::string& name) {
    auto entry = imageMapping.find(name);
    if (entry == imageMapping.end()) {
        return nullptr;
    }
    entry->second = imageNames::resolvedImageName(entry->second);
    return &entry->second;
}

// The texture cache is the engine's only image loader, so when it cannot read a file there is
// nothing else to try: the face is then simply missing.
engine::RefPtr<engine::Texture> PWKResourceManager::getPokerCardTexture(int suit, int value,
                                                                        TexureType type) {
    if (!isKnownSuit(suit) || value < 1 || value > 13) {
        return nullptr;
    }
    return textureForFile(imageNames::pokerCardFileName(suit, value, type));
}

engine::RefPtr<engine::Texture> PWKResourceManager::getPokerCardBg() {
    return textureForFile(std::string(imageNames::cardBackFile));
}

std::string PWKResourceManager::getgameThemeName() {
    static constexpr std::array<const char*, 5> words = {"green", "magenta", "blue", "gray", "red"};
    int theme = getgameTheme();
    return theme >= 0 && theme < static_cast<int>(words.size()) ? words[theme] : "green";
}

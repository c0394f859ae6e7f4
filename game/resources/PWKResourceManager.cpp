#include "game/resources/PWKResourceManager.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

#include <array>
#include <cstdio>
#include <set>

namespace {

engine::RefPtr<PWKResourceManager>& sharedManager() {
    static engine::RefPtr<PWKResourceManager> manager;
    return manager;
}

// The names asked for that the mapping lacks, each said once for the manager in use.
std::set<std::string>& unknownNames() {
    static std::set<std::string> names;
    return names;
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
    unknownNames().clear();
}

// Writing the result back makes every later request return it unchanged.
const std::string* PWKResourceManager::getImageName(const std::string& name) {
    auto entry = imageMapping.find(name);
    if (entry == imageMapping.end()) {
        // A mapping without names (its file unread, which the engine said) is not said again
        // for each of them.
        if (!imageMapping.empty() && unknownNames().insert(name).second) {
            engine::Log::warning("picture ", name, " is not in ", imageNames::mappingFile,
                                 ": nothing is drawn for it");
        }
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
    return themeName(getgameTheme());
}

std::string PWKResourceManager::themeName(int theme) {
    static constexpr std::array<const char*, 5> words = {"green", "magenta", "blue", "gray", "red"};
    return theme >= 0 && theme < static_cast<int>(words.size()) ? words[theme] : "green";
}

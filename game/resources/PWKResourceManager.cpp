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

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

engine::RefPtr<engine::Texture> textureForFile(const std::string& fileName) {
    return engine::TextureCache::shared().addImage(engine::FileUtils::fullPathForName(fileName));
}

} // namespace

PWKResourceManager::PWKResourceManager()
    : imageMapping(engine::FileUtils::readDictionary(
          engine::FileUtils::fullPathForName("ImageFileMapping.plist"))) {}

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

// The tests are substring tests: a name that holds "0.png" or "0.jpg" anywhere counts as
// resolved. Writing the result back makes every later request return it unchanged.
const std::string* PWKResourceManager::getImageName(const std::string& name) {
    auto entry = imageMapping.find(name);
    if (entry == imageMapping.end()) {
        return nullptr;
    }
    std::string& v = entry->second;
    if (!contains(v, ".jpg") && !contains(v, "0.png")) {
        v += "480.png";
    } else if (!contains(v, "0.jpg") && !contains(v, "0.png")) {
        v.erase(v.find(".jpg"), 4);
        v += "480.jpg";
    }
    return &v;
}

std::string PWKResourceManager::pokerCardFileName(int suit, int value, TexureType type) {
    static constexpr std::array<const char*, 4> suitWords = {"_heart", "_spade", "_club",
                                                             "_diamond"};
    const char* infix = type == TexureTypeStack ? "1" : type == TexureTypeTrans ? "2" : "";
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return std::string("play_card") + infix + suitWords.at(suit) + digits + "_normal480.png";
}

// The texture cache is the engine's only image loader, so when it cannot read a file there is
// nothing else to try: the face is then simply missing.
engine::RefPtr<engine::Texture> PWKResourceManager::getPokerCardTexture(int suit, int value,
                                                                        TexureType type) {
    if (suit < 0 || suit > 3 || value < 1 || value > 13) {
        return nullptr;
    }
    return textureForFile(pokerCardFileName(suit, value, type));
}

engine::RefPtr<engine::Texture> PWKResourceManager::getPokerCardBg() {
    return textureForFile("play_bg_cardback_normal480.png");
}

std::string PWKResourceManager::getgameThemeName() {
    return themeName(getgameTheme());
}

std::string PWKResourceManager::themeName(int theme) {
    static constexpr std::array<const char*, 5> words = {"green", "magenta", "blue", "gray", "red"};
    return theme >= 0 && theme < static_cast<int>(words.size()) ? words[theme] : "green";
}

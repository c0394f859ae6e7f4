// Deal numbers of PWKResourceManager: the current deal, a random deal and an easy deal, all
// drawn from the C library's 48-bit generator.
#include "game/resources/DecimalText.h"
#include "game/resources/PWKResourceManager.h"
#include "game/resources/StoreKeys.h"

#include "engine/files/FileUtils.h"
#include "engine/storage/SettingsStore.h"

#include <cstdlib>

namespace {
// The easy list is meant to hold at least this many deals; an index past a shorter list
// falls back to deal 2.
constexpr long easyListLength = 122;
constexpr int fallbackEasyDeal = 2;
constexpr int highestDeal = 1000000;

bool isDeal(int number) {
    return number >= 1 && number <= highestDeal;
}
} // namespace

// Draws on every call, so the generator advances the same way whether or not a deal is kept.
int PWKResourceManager::getCurGamePlayNum() {
    int drawn = static_cast<int>(lrand48() % highestDeal);
    if (drawn == 0) {
        drawn = highestDeal;
    }
    engine::SettingsStore* store = engine::SettingsStore::current();
    int value = store ? store->getInt(std::string(storeKeys::currentPlayNum), drawn) : drawn;
    // A stored number that is no deal (a damaged store) is replaced like a missing one.
    if (!isDeal(value)) {
        value = drawn;
    }
    setCurGamePlayNum(value);
    return value;
}

int PWKResourceManager::getRandomPlay() {
    return static_cast<int>(lrand48() % 999999) + 1;
}

int PWKResourceManager::getRandomEasyPlay() {
    auto text = engine::FileUtils::readFile(engine::FileUtils::fullPathForName("PlayEasyNumList"));
    if (!text || text->empty()) {
        return fallbackEasyDeal;
    }
    long k = lrand48() % easyListLength;
    std::size_t start = 0;
    for (long i = 0; i < k; ++i) {
        std::size_t comma = text->find(',', start);
        if (comma == std::string::npos) {
            return fallbackEasyDeal;
        }
        start = comma + 1;
    }
    std::size_t end = text->find(',', start);
    std::size_t length = end == std::string::npos ? std::string::npos : end - start;
    // A number out of range, or one that is no deal at all, gives the fallback.
    int deal = readDecimalPrefix(std::string_view(*text).substr(start, length)).value_or(0);
    return isDeal(deal) ? deal : fallbackEasyDeal;
}

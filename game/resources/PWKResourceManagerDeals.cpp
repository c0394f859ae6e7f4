// Deal numbers of PWKResourceManager: the current deal, a random deal and an easy deal, all
// drawn from the C library's 48-bit generator.
#include "game/config/DealNumbers.h"
#include "game/resources/DecimalText.h"
#include "game/resources/PWKResourceManager.h"
#include "game/resources/StoreKeys.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/SettingsStore.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {
// An index past a list shorter than dealNumbers::easyListLength falls back to deal 2.
constexpr int fallbackEasyDeal = 2;
// Its numbers of at most seven digits take about 0.8 KB; a larger file is not the list.
constexpr std::size_t maxEasyListBytes = std::size_t{16} << 10;
constexpr const char* easyListName = "PlayEasyNumList";

bool isDeal(int number) {
    return number >= 1 && number <= dealNumbers::highest;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Why the list is not a list of deal numbers, or nothing when it is: every entry between the
// commas is a deal number, white space around it allowed.
std::string easyListTrouble(std::string_view text) {
    int entry = 1;
    for (std::size_t start = 0;; ++entry) {
        std::size_t comma = text.find(',', start);
        std::string_view piece = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!piece.empty() && isSpace(piece.front())) {
            piece.remove_prefix(1);
        }
        while (!piece.empty() && isSpace(piece.back())) {
            piece.remove_suffix(1);
        }
        bool digits = !piece.empty() && piece.size() <= 7 &&
                      piece.find_first_not_of("0123456789") == std::string_view::npos;
        if (!digits || !isDeal(std::stoi(std::string(piece)))) {
            std::string shown(piece.substr(0, 12));
            return "entry " + std::to_string(entry) + " \"" + shown +
                   (piece.size() > shown.size() ? "\u2026" : "") + "\" is not a deal number";
        }
        if (comma == std::string_view::npos) {
            return {};
        }
        start = comma + 1;
    }
}

// Said once for each kind of damage (the list is read again at every draw).
void reportEasyList(const std::string& trouble) {
    static std::string reported;
    if (!trouble.empty() && std::exchange(reported, trouble) != trouble) {
        engine::Log::warning(easyListName, " is damaged (", trouble,
                             "); deal 2 is dealt where it falls short");
    }
}
} // namespace

// Draws on every call, so the generator advances the same way whether or not a deal is kept.
int PWKResourceManager::getCurGamePlayNum() {
    int drawn = static_cast<int>(lrand48() % dealNumbers::highest);
    if (drawn == 0) {
        drawn = dealNumbers::highest;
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
    engine::FileUtils::Read read = engine::FileUtils::readBounded(
        engine::FileUtils::fullPathForName(easyListName), maxEasyListBytes);
    const std::optional<std::string>& text = read.bytes;
    reportEasyList(!text ? read.trouble : text->empty() ? "it is empty" : easyListTrouble(*text));
    if (!text || text->empty()) {
        return fallbackEasyDeal;
    }
    long k = lrand48() % dealNumbers::easyListLength;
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

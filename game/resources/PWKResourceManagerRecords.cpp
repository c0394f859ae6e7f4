// Records and preferences of PWKResourceManager: each value lives under its key in the
// settings store, each write is flushed at once (except the first-play flag); the writes of one
// event are one transaction.
#include "game/resources/PWKResourceManager.h"
#include "game/resources/StoreKeys.h"

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

engine::SettingsStore* store() {
    return engine::SettingsStore::current();
}

int readInt(std::string_view key, int defaultValue) {
    return store() ? store()->getInt(std::string(key), defaultValue) : defaultValue;
}

// A statistic is never negative; a damaged store's negative value reads as the default 0.
int readStatistic(std::string_view key) {
    return std::max(readInt(key, 0), 0);
}

bool readBool(std::string_view key, bool defaultValue) {
    return store() ? store()->getBool(std::string(key), defaultValue) : defaultValue;
}

void writeInt(std::string_view key, int value) {
    if (store()) {
        store()->setInt(std::string(key), value);
        store()->flush();
    }
}

void writeBool(std::string_view key, bool value, bool flush = true) {
    if (store()) {
        store()->setBool(std::string(key), value);
        if (flush) {
            store()->flush();
        }
    }
}

// Counters stop at the largest int rather than wrap (a damaged store may hold anything).
int onceMore(int count) {
    return count == INT_MAX ? count : count + 1;
}

} // namespace

int PWKResourceManager::getgameScoreWon() {
    return gameScoreWon = readStatistic(storeKeys::scoresWon);
}
void PWKResourceManager::setgameScoreWon(int value) {
    gameScoreWon = value;
    writeInt(storeKeys::scoresWon, value);
}
int PWKResourceManager::getgameScoreTime() {
    return gameScoreTime = readStatistic(storeKeys::scoresBestTime);
}
void PWKResourceManager::setgameScoreTime(int value) {
    gameScoreTime = value;
    writeInt(storeKeys::scoresBestTime, value);
}
int PWKResourceManager::getgameScoreLeastStep() {
    return gameScoreLeastStep = readStatistic(storeKeys::scoresLeastMove);
}
void PWKResourceManager::setgameScoreLeastStep(int value) {
    gameScoreLeastStep = value;
    writeInt(storeKeys::scoresLeastMove, value);
}
int PWKResourceManager::getgameScorePlayCount() {
    return gameScorePlayCount = readStatistic(storeKeys::scoresPlayCount);
}
void PWKResourceManager::setgameScorePlayCount(int value) {
    gameScorePlayCount = value;
    writeInt(storeKeys::scoresPlayCount, value);
}
void PWKResourceManager::setCurGamePlayNum(int value) {
    curGamePlayNum = value;
    writeInt(storeKeys::currentPlayNum, value);
}
// An index that names no table colour (a damaged store) reads as the default green.
int PWKResourceManager::getgameTheme() {
    int theme = readInt(storeKeys::currentBgTheme, DESKDROP_GREEN);
    return gameTheme = theme >= DESKDROP_GREEN && theme <= DESKDROP_RED ? theme : DESKDROP_GREEN;
}
void PWKResourceManager::setgameTheme(DESKDROP_INDEX value) {
    gameTheme = value;
    writeInt(storeKeys::currentBgTheme, value);
}
bool PWKResourceManager::getisRateUS() {
    return isRateUS = readBool(storeKeys::isClickedRate, false);
}
void PWKResourceManager::setisRateUS(bool value) {
    isRateUS = value;
    writeBool(storeKeys::isClickedRate, value);
}
bool PWKResourceManager::getisMusic() {
    return isMusic = readBool(storeKeys::musicStates, true);
}
void PWKResourceManager::setisMusic(bool value) {
    isMusic = value;
    writeBool(storeKeys::musicStates, value);
}
bool PWKResourceManager::getisShowHelp() {
    return isShowHelp = readBool(storeKeys::isShowHelp, false);
}
void PWKResourceManager::setisShowHelp(bool value) {
    isShowHelp = value;
    writeBool(storeKeys::isShowHelp, value);
}
bool PWKResourceManager::getisFirstPlay() {
    return isFirstPlay = readBool(storeKeys::firstPlay, true);
}
void PWKResourceManager::setisFirstPlay(bool value) {
    isFirstPlay = value;
    writeBool(storeKeys::firstPlay, value, false);
}

// Time and moves are judged apart; 0 stands for "none yet", so it is always replaced. The
// store keeps ints, so a time beyond that range is kept as the largest int, and a time below
// zero (no real play time) as 0.
engine::SettingsBatch PWKResourceManager::recordsTransaction() {
    return engine::SettingsBatch(store());
}

bool PWKResourceManager::updateGameWinRecord(int moves, std::int64_t timeMs) {
    auto transaction = recordsTransaction();
    setgameScorePlayCount(onceMore(getgameScorePlayCount()));
    setgameScoreWon(onceMore(getgameScoreWon()));
    int time = static_cast<int>(std::clamp<std::int64_t>(timeMs, 0, INT_MAX));
    int bestTime = getgameScoreTime();
    if (bestTime == 0 || time < bestTime) {
        setgameScoreTime(time);
    }
    int leastMoves = getgameScoreLeastStep();
    if (moves < leastMoves || leastMoves == 0) {
        setgameScoreLeastStep(moves);
    }
    return true;
}

bool PWKResourceManager::updateGameLoseRecord() {
    setgameScorePlayCount(onceMore(getgameScorePlayCount()));
    return true;
}

// The cache fields stay as they were: only the store is cleared.
void PWKResourceManager::resetGameRecords() {
    auto transaction = recordsTransaction();
    writeInt(storeKeys::scoresWon, 0);
    writeInt(storeKeys::scoresBestTime, 0);
    writeInt(storeKeys::scoresLeastMove, 0);
    writeInt(storeKeys::scoresPlayCount, 0);
}

void PWKResourceManager::saveLastGame(const std::optional<std::string>& text, bool counted) {
    if (text && store()) {
        auto transaction = recordsTransaction();
        store()->setString(std::string(storeKeys::gameData), *text);
        store()->setBool(std::string(storeKeys::gameDataCounted), counted);
    }
}

bool PWKResourceManager::getisLastGameCounted() {
    return store() && store()->getBool(std::string(storeKeys::gameDataCounted), false);
}

void PWKResourceManager::setisLastGameCounted(bool counted) {
    writeBool(storeKeys::gameDataCounted, counted, true);
}

void PWKResourceManager::abandonLastGame() {
    std::optional<std::string> saved = loadLastGame();
    if (!saved || *saved == storeKeys::noSavedGame) {
        return;
    }
    auto transaction = recordsTransaction();
    if (!getisLastGameCounted()) {
        updateGameLoseRecord();
    }
    saveLastGame(std::string(storeKeys::noSavedGame));
}

std::optional<std::string> PWKResourceManager::loadLastGame() {
    std::string text =
        store() ? store()->getString(std::string(storeKeys::gameData), "0") : std::string("0");
    if (text == "0") {
        return std::nullopt;
    }
    if (text.size() > storeKeys::maxGameDataBytes) {
        // Asked for by several screens: said once for each text refused.
        static std::size_t reported = 0;
        if (std::exchange(reported, text.size()) != text.size()) {
            engine::Log::warning("saved game refused: its ", text.size(),
                                 " bytes are more than the ", storeKeys::maxGameDataBytes,
                                 " a saved game may hold");
        }
        return std::nullopt;
    }
    return text;
}

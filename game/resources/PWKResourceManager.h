#pragma once

#include "engine/base/RefCounted.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/storage/SettingsBatch.h"
#include "game/resources/ImageNames.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Table colours, as kept under "game_current_bg_theme".
enum DESKDROP_INDEX {
    DESKDROP_GREEN = 0,
    DESKDROP_MAGENTA = 1,
    DESKDROP_BLUE = 2,
    DESKDROP_GRAY = 3,
    DESKDROP_RED = 4,
};

// The one keeper of the game's pictures by name, the card textures, the persisted records and
// preferences, and the sources of deal numbers. The settings store is always the authority:
// every getter reads it, the fields only cache what was last read or written. Without an
// installed store every value reads as its default and writes go nowhere.
//
// Sections: creation, image names and card textures (PWKResourceManager.cpp); records and
// preferences (PWKResourceManagerRecords.cpp); deal numbers (PWKResourceManagerDeals.cpp).
class PWKResourceManager : public engine::RefCounted {
public:
    // The one manager, created (and its image mapping read) on the first call.
    static PWKResourceManager* defaultResourceManager();
    // Forgets the manager, so that the next call starts afresh (tests start from nothing).
    static void resetDefaultResourceManager();

    // The image file name for a logical name, or nullptr when the mapping lacks it. The
    // pointer is the mapping's own entry and stays valid while the manager lives.
    const std::string* getImageName(const std::string& name);
    // A card face; nullptr when suit is outside 0..3 or value outside 1..13.
    engine::RefPtr<engine::Texture> getPokerCardTexture(int suit, int value, TexureType type);
    engine::RefPtr<engine::Texture> getPokerCardBg();
    std::string getgameThemeName();
    // The word of a table colour in picture names ("blue"); green for a value outside the five.
    static std::string themeName(int theme);

    virtual int getgameScoreWon();
    virtual void setgameScoreWon(int value);
    virtual int getgameScoreTime();
    virtual void setgameScoreTime(int value);
    virtual int getgameScoreLeastStep();
    virtual void setgameScoreLeastStep(int value);
    virtual int getgameScorePlayCount();
    virtual void setgameScorePlayCount(int value);
    // The current deal; the first call ever makes a random deal permanent.
    virtual int getCurGamePlayNum();
    virtual void setCurGamePlayNum(int value);
    virtual int getgameTheme();
    virtual void setgameTheme(DESKDROP_INDEX value);
    virtual bool getisRateUS();
    virtual void setisRateUS(bool value);
    virtual bool getisMusic();
    virtual void setisMusic(bool value);
    virtual bool getisShowHelp();
    virtual void setisShowHelp(bool value);
    virtual bool getisFirstPlay();
    virtual void setisFirstPlay(bool value);

    // The writes of one event (a win with its records and the saved game's removal, a loss, a
    // game given up for another) made while the returned batch lives reach the store as one
    // transaction: a kill leaves the event whole or not begun.
    [[nodiscard]] engine::SettingsBatch recordsTransaction();

    bool updateGameWinRecord(int moves, std::int64_t timeMs);
    bool updateGameLoseRecord();
    void resetGameRecords();
    // Keeps the game's text with whether that game has already been counted as played, both
    // in one flush, so that no game is counted twice or never.
    void saveLastGame(const std::optional<std::string>& text, bool counted = false);
    bool getisLastGameCounted();
    void setisLastGameCounted(bool counted);
    // Gives up the saved game for a new one: counts it as played unless it already was, and
    // stores storeKeys::noSavedGame.
    void abandonLastGame();
    // Nothing when no game was ever saved; storeKeys::noSavedGame when it was given up.
    std::optional<std::string> loadLastGame();

    int getRandomPlay();
    int getRandomEasyPlay();

private:
    PWKResourceManager();

    std::map<std::string, std::string> imageMapping;
    int gameScoreWon = 0;
    int gameScoreTime = 0;
    int gameScoreLeastStep = 0;
    int gameScorePlayCount = 0;
    int curGamePlayNum = 0;
    int gameTheme = 0;
    bool isRateUS = false;
    bool isMusic = true;
    bool isShowHelp = false;
    bool isFirstPlay = true;
};

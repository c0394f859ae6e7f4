#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "game/config/PWKConfig.h"
#include "game/resources/PWKSound.h"

#include <cstdint>
#include <string>

// The run-time state that the cards and the screens share: the flags of a game in progress,
// the configuration, the sound and the banner's and the store's calls to the host. The
// application is one and installs itself for its lifetime; current() is nullptr before and
// after (tools and benchmarks build tables without one).
class GameContext {
public:
    // Calls one static method of the host's class, which the application knows.
    using HostCall = void (*)(const std::string& method);

    virtual ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    static GameContext* current();
    static void install(GameContext* context);

    // The deal the play screen dealt last, for the title: reading the stored number draws a
    // random one and writes the store, which a title asked for every frame must not do.
    int getplayedDeal() const { return playedDeal; }
    void setplayedDeal(int value) { playedDeal = value; }

    // Both nullptr-free once launched (the sound from construction on).
    PWKConfig* getConfig() const { return config.get(); }
    PWKSound* getSound() const { return sound.get(); }

    virtual bool getdealCard() const { return dealCard; }
    virtual void setdealCard(bool value) { dealCard = value; }
    virtual int getplayStep() const { return playStep; }
    virtual void setplayStep(int value) { playStep = value; }
    virtual std::int64_t getplayTime() const { return playTime; }
    virtual void setplayTime(std::int64_t value) { playTime = value; }
    virtual bool getisGameOver() const { return isGameOver; }
    virtual void setisGameOver(bool value) { isGameOver = value; }
    virtual bool getisLoseContinue() const { return isLoseContinue; }
    virtual void setisLoseContinue(bool value) { isLoseContinue = value; }
    // Reads the persisted preference (and caches it); every sound is played only when true.
    virtual bool getisMusicOn();
    // Caches and persists the preference; it starts and stops nothing.
    virtual void setisMusicOn(bool on);
    virtual bool getisDisplayContinue() const { return isDisplayContinue; }
    virtual void setisDisplayContinue(bool value) { isDisplayContinue = value; }
    virtual bool getisPrePlay() const { return isPrePlay; }
    virtual void setisPrePlay(bool value) { isPrePlay = value; }
    virtual bool getisNeedShowAdMob() const { return isNeedShowAdMob; }
    virtual void setisNeedShowAdMob(bool value) { isNeedShowAdMob = value; }

    void playBackgroundSound();
    void pauseBackgroundSound();
    void stopBackgroundSound();

    // The banner: gone when !show, at the bottom when where.y > 0, else at the top.
    void showOrCloseAdMob(bool show, engine::Point where);
    void moreGame();
    void rate();

    bool getisAdMobShown() const { return isAdMobShown; }

    // True while the pause screen covers the play screen; screens write it directly.
    bool isGamePaused = false;

protected:
    // Reads the music preference and preloads every sound; the configuration comes at launch.
    explicit GameContext(HostCall callHost);

    engine::RefPtr<PWKConfig> config;

private:
    HostCall callHost;
    bool isAdMobShown = false;
    int playedDeal = 0;
    engine::RefPtr<PWKSound> sound;
    bool dealCard = false;
    int playStep = 0;
    // Milliseconds; 64 bits so that no time can overflow it.
    std::int64_t playTime = 0;
    bool isGameOver = false;
    bool isLoseContinue = false;
    bool isMusicOn = true;
    bool isDisplayContinue = false;
    bool isPrePlay = false;
    bool isNeedShowAdMob = true;
};

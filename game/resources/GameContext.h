#pragma once

#include "engine/base/Geometry.h"
#include "game/config/PWKConfig.h"
#include "game/resources/PWKSound.h"

#include <cstdint>

// What the cards, the play screen and the other screens read and change of the running
// application: its run-time flags, the configuration, the sound and the calls to the host.
// The application installs itself for its lifetime; current() is nullptr before and after
// (tools and benchmarks build tables without one).
class GameContext {
public:
    virtual ~GameContext() = default;

    static GameContext* current();
    static void install(GameContext* context);

    virtual PWKConfig* getConfig() const = 0;
    virtual PWKSound* getSound() const = 0;

    virtual bool getdealCard() const = 0;
    virtual void setdealCard(bool value) = 0;
    virtual int getplayStep() const = 0;
    virtual void setplayStep(int value) = 0;
    virtual std::int64_t getplayTime() const = 0;
    virtual void setplayTime(std::int64_t value) = 0;
    virtual bool getisGameOver() const = 0;
    virtual void setisGameOver(bool value) = 0;
    virtual bool getisLoseContinue() const = 0;
    virtual void setisLoseContinue(bool value) = 0;
    virtual bool getisMusicOn() = 0;
    virtual void setisMusicOn(bool on) = 0;
    virtual bool getisDisplayContinue() const = 0;
    virtual void setisDisplayContinue(bool value) = 0;
    virtual bool getisPrePlay() const = 0;
    virtual void setisPrePlay(bool value) = 0;
    virtual bool getisNeedShowAdMob() const = 0;
    virtual void setisNeedShowAdMob(bool value) = 0;
    virtual void setplayedDeal(int value) = 0;

    virtual void playBackgroundSound() = 0;
    virtual void pauseBackgroundSound() = 0;
    virtual void showOrCloseAdMob(bool show, engine::Point where) = 0;
    virtual void moreGame() = 0;
    virtual void rate() = 0;

    // True while the pause screen covers the play screen; screens write it directly.
    bool isGamePaused = false;

protected:
    GameContext() = default;
    GameContext(const GameContext&) = default;
    GameContext& operator=(const GameContext&) = default;
};

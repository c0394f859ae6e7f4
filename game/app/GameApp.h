#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/host/Application.h"
#include "game/config/PWKConfig.h"
#include "game/resources/PWKSound.h"

#include <cstdint>
#include <string>

// The application object: the run-time state that the screens share, the configuration and
// the sound, the launch, background and foreground handling and the calls to the host.
// Every object reaches it through GameApp::shared(); it keeps no persisted state of its own.
class GameApp : public engine::Application {
public:
    // Reads the music preference and preloads every sound; the configuration comes at launch.
    GameApp();
    ~GameApp() override;

    // The running application, or nullptr when none exists.
    static GameApp* shared();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // "Tableau", and the deal's number while it is played or paused: "Tableau - deal 123".
    std::string windowTitle() const override;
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
    virtual int getsettingRotateAngle() const { return settingRotateAngle; }
    virtual void setsettingRotateAngle(int value) { settingRotateAngle = value; }
    virtual bool getisGameOver() const { return isGameOver; }
    virtual void setisGameOver(bool value) { isGameOver = value; }
    virtual bool getisLoseContinue() const { return isLoseContinue; }
    virtual void setisLoseContinue(bool value) { isLoseContinue = value; }
    // Reads the persisted preference (and caches it); every sound is played only when true.
    virtual bool getisMusicOn();
    // Caches and persists the preference; it starts and stops nothing.
    virtual void setisMusicOn(bool on);
    virtual std::string getAPPID() const { return APPID; }
    virtual void setAPPID(const std::string& value) { APPID = value; }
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
    void openURL(const std::string& url);

    bool getisAdMobShown() const { return isAdMobShown; }

    // True while the pause screen covers the play screen; screens write it directly.
    bool isGamePaused = false;

private:
    bool isAdMobShown = false;
    int playedDeal = 0;
    engine::RefPtr<PWKConfig> config;
    engine::RefPtr<PWKSound> sound;
    bool dealCard = false;
    int playStep = 0;
    // Milliseconds; 64 bits so that no time can overflow it.
    std::int64_t playTime = 0;
    int settingRotateAngle = 0;
    bool isGameOver = false;
    bool isLoseContinue = false;
    bool isMusicOn = true;
    std::string APPID;
    bool isDisplayContinue = false;
    bool isPrePlay = false;
    bool isNeedShowAdMob = true;
};

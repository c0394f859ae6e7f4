#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/host/Application.h"
#include "game/app/ScreenDialogs.h"
#include "game/config/PWKConfig.h"
#include "game/resources/GameContext.h"
#include "game/resources/PWKSound.h"

#include <cstdint>
#include <string>

// The application object: the run-time state that the screens share, the configuration and
// the sound, the launch, background and foreground handling and the calls to the host.
// The hosts reach it through GameApp::shared(); the cards and the screens know it only as
// the GameContext it installs. It keeps no persisted state of its own.
class GameApp : public engine::Application, public GameContext {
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
    void setplayedDeal(int value) override { playedDeal = value; }

    // Both nullptr-free once launched (the sound from construction on).
    PWKConfig* getConfig() const override { return config.get(); }
    PWKSound* getSound() const override { return sound.get(); }

    bool getdealCard() const override { return dealCard; }
    void setdealCard(bool value) override { dealCard = value; }
    int getplayStep() const override { return playStep; }
    void setplayStep(int value) override { playStep = value; }
    std::int64_t getplayTime() const override { return playTime; }
    void setplayTime(std::int64_t value) override { playTime = value; }
    virtual int getsettingRotateAngle() const { return settingRotateAngle; }
    virtual void setsettingRotateAngle(int value) { settingRotateAngle = value; }
    bool getisGameOver() const override { return isGameOver; }
    void setisGameOver(bool value) override { isGameOver = value; }
    bool getisLoseContinue() const override { return isLoseContinue; }
    void setisLoseContinue(bool value) override { isLoseContinue = value; }
    // Reads the persisted preference (and caches it); every sound is played only when true.
    bool getisMusicOn() override;
    // Caches and persists the preference; it starts and stops nothing.
    void setisMusicOn(bool on) override;
    virtual std::string getAPPID() const { return APPID; }
    virtual void setAPPID(const std::string& value) { APPID = value; }
    bool getisDisplayContinue() const override { return isDisplayContinue; }
    void setisDisplayContinue(bool value) override { isDisplayContinue = value; }
    bool getisPrePlay() const override { return isPrePlay; }
    void setisPrePlay(bool value) override { isPrePlay = value; }
    bool getisNeedShowAdMob() const override { return isNeedShowAdMob; }
    void setisNeedShowAdMob(bool value) override { isNeedShowAdMob = value; }

    void playBackgroundSound() override;
    void pauseBackgroundSound() override;
    void stopBackgroundSound();

    // The banner: gone when !show, at the bottom when where.y > 0, else at the top.
    void showOrCloseAdMob(bool show, engine::Point where) override;
    void moreGame() override;
    void rate() override;
    void openURL(const std::string& url);

    bool getisAdMobShown() const { return isAdMobShown; }

private:
    bool isAdMobShown = false;
    int playedDeal = 0;
    engine::RefPtr<PWKConfig> config;
    engine::RefPtr<PWKSound> sound;
    ScreenDialogs dialogs;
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

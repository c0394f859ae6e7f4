#pragma once

#include "engine/host/Application.h"
#include "game/app/ScreenDialogs.h"
#include "game/resources/GameContext.h"

#include <string>

// The application object: the launch, background and foreground handling and the window's
// title, over the run-time state of GameContext, which it installs for the cards and the
// screens; the hosts reach it through GameApp::shared(). It keeps no persisted state of its
// own.
class GameApp : public engine::Application, public GameContext {
public:
    GameApp();
    ~GameApp() override;

    // The running application, or nullptr when none exists.
    static GameApp* shared();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // "Tableau", and the deal's number while it is played or paused: "Tableau - deal 123".
    std::string windowTitle() const override;

    virtual int getsettingRotateAngle() const { return settingRotateAngle; }
    virtual void setsettingRotateAngle(int value) { settingRotateAngle = value; }
    virtual std::string getAPPID() const { return APPID; }
    virtual void setAPPID(const std::string& value) { APPID = value; }

    void openURL(const std::string& url);

private:
    PlayScreenDialogs dialogs = screenDialogs();
    int settingRotateAngle = 0;
    std::string APPID;
};

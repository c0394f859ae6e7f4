#include "game/app/GameApp.h"

#include "game/app/HostBridge.h"
#include "game/app/PWKSplashLayer.h"
#include "game/config/CurrentConfig.h"
#include "game/play/ScreenRoles.h"
#include "game/screens/ScreenPlace.h"

#include "engine/scene/Director.h"
#include "engine/time/Clock.h"

#include <cstdlib>

namespace {

constexpr double frameInterval = 0.016666666666666666;
using screen_place::bannerAtBottom;

engine::Scene* runningScene() {
    engine::Director* director = engine::Director::current();
    return director ? director->runningScene() : nullptr;
}

template <typename Role> Role* findChildInRole(engine::Scene* scene) {
    if (!scene) {
        return nullptr;
    }
    for (const auto& child : scene->children()) {
        if (auto* role = dynamic_cast<Role*>(child.get())) {
            return role;
        }
    }
    return nullptr;
}

} // namespace

GameApp::GameApp() : GameContext(callHostMethod), APPID("com.tableau.game") {
    GameContext::install(this);
    PlayScreenDialogs::install(&dialogs);
}

GameApp::~GameApp() {
    PlayScreenDialogs::install(nullptr);
    installCurrentConfig(nullptr);
    GameContext::install(nullptr);
}

GameApp* GameApp::shared() {
    return dynamic_cast<GameApp*>(engine::Application::shared());
}

// The generator is seeded here, once per launch, so that every launch draws its own random
// deals; the win screen seeds it again with the play time.
bool GameApp::applicationDidFinishLaunching() {
    config = engine::makeRef<PWKConfig>();
    installCurrentConfig(config.get());
    srand48(static_cast<long>(engine::Clock::current().wallMs()));
    if (getisMusicOn()) {
        playBackgroundSound();
    }
    setisDisplayContinue(false);
    if (engine::Director* director = engine::Director::current()) {
        director->setAnimationInterval(frameInterval);
        director->runWithScene(PWKSplashLayer::scene());
    }
    return true;
}

// A play screen covered by the pause screen is not among the running scene's children: it
// was saved when the pause screen was pushed.
void GameApp::applicationDidEnterBackground() {
    if (engine::Scene* scene = runningScene()) {
        if (auto* play = findChildInRole<PlayScreenRole>(scene)) {
            play->saveCurrentGame();
        }
        if (getisAdMobShown()) {
            showOrCloseAdMob(false, bannerAtBottom);
        }
    }
    stopBackgroundSound();
}

// The music was stopped on the way to the background: pausing (not playing) keeps the menus
// silent until a screen starts the music again.
void GameApp::applicationWillEnterForeground() {
    engine::Scene* scene = runningScene();
    bool onGameScreen = findChildInRole<PlayScreenRole>(scene) != nullptr ||
                        findChildInRole<PauseScreenRole>(scene) != nullptr;
    if (getisMusicOn() && !onGameScreen) {
        pauseBackgroundSound();
    }
    showOrCloseAdMob(getisNeedShowAdMob(), bannerAtBottom);
}

std::string GameApp::windowTitle() const {
    engine::Scene* scene = runningScene();
    // The help pushed over the first game still has that game under it.
    bool playing = findChildInRole<PlayScreenRole>(scene) != nullptr ||
                   findChildInRole<PauseScreenRole>(scene) != nullptr || getisPrePlay();
    if (!playing) {
        return "Tableau";
    }
    return "Tableau - deal " + std::to_string(getplayedDeal());
}

void GameApp::openURL(const std::string&) {}

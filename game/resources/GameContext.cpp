/*
 * Holds the shared game state and passes sound requests to the sound object and banner and store
 * requests to the host by method name. The music preference lives in the resource manager, with a
 * copy cached here. The installed pointer is not owned.
 */
#include "game/resources/GameContext.h"

#include "game/resources/PWKResourceManager.h"

namespace {
GameContext* installed = nullptr;
}

GameContext::GameContext(HostCall callHost)
    : callHost(callHost), isMusicOn(PWKResourceManager::defaultResourceManager()->getisMusic()) {
    sound = engine::makeRef<PWKSound>();
}

GameContext::~GameContext() = default;

GameContext* GameContext::current() {
    return installed;
}

void GameContext::install(GameContext* context) {
    installed = context;
}

// Read from the resource manager on each call, so a preference changed there directly replaces the
// cached one.
bool GameContext::getisMusicOn() {
    isMusicOn = PWKResourceManager::defaultResourceManager()->getisMusic();
    return isMusicOn;
}

void GameContext::setisMusicOn(bool on) {
    isMusicOn = on;
    PWKResourceManager::defaultResourceManager()->setisMusic(on);
}

void GameContext::playBackgroundSound() {
    sound->playSoundBackground();
}
void GameContext::pauseBackgroundSound() {
    sound->pauseSoundBackground();
}
void GameContext::stopBackgroundSound() {
    sound->stopSoundBackground();
}

// The host is called even when the banner's state doesn't change, and `where` counts only when
// showing: {25, 10} means the bottom, {25, 0} the top.
void GameContext::showOrCloseAdMob(bool show, engine::Point where) {
    isAdMobShown = show;
    if (!show) {
        callHost("setAdmobGone");
    } else if (where.y > 0) {
        callHost("setAdmobBottom");
    } else {
        callHost("setAdmobTop");
    }
}

void GameContext::moreGame() {
    callHost("moreGame");
}
void GameContext::rate() {
    callHost("rate");
}

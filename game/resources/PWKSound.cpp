/*
 * Turns each sound request into one call on the current audio engine, with the file name first
 * resolved to a full path. The constructor sets the volumes and preloads both lists; the play
 * methods repeat the file names as literals, so a renamed file must be changed in both places.
 * isPlaying records the last background request, not what the engine is doing.
 */
#include "game/resources/PWKSound.h"

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"

#include <string>

namespace {

// The win tune is listed here because playwinSound() sends it through playMusic(), not
// playEffect().
constexpr const char* musicFiles[] = {"background.ogg", "win.ogg"};
constexpr const char* effectFiles[] = {
    "collect.ogg", "lost.ogg",   "button_click.ogg", "deal_one.ogg", "hint.ogg",     "move.ogg",
    "put.ogg",     "select.ogg", "undo.ogg",         "clock_15.ogg", "clock_60.ogg", "refuse.ogg"};

std::string fullPath(const char* name) {
    return engine::FileUtils::fullPathForName(name);
}

// Looked up afresh at every call; volumes and preloads reach only the engine that is current when
// the constructor runs.
engine::AudioEngine& audio() {
    return engine::AudioEngine::current();
}

void playEffect(const char* name) {
    audio().playEffect(fullPath(name));
}

} // namespace

PWKSound::PWKSound() {
    audio().setMusicVolume(0.5f);
    audio().setEffectsVolume(0.5f);
    for (const char* name : musicFiles) {
        audio().preloadMusic(fullPath(name));
    }
    for (const char* name : effectFiles) {
        audio().preloadEffect(fullPath(name));
    }
}

void PWKSound::playSoundBackground() {
    audio().playMusic(fullPath("background.ogg"), true);
    isPlaying = true;
}

void PWKSound::pauseSoundBackground() {
    audio().pauseMusic();
    isPlaying = false;
}

void PWKSound::stopSoundBackground() {
    audio().stopMusic(true);
    isPlaying = false;
}

// Leaves isPlaying alone, so isPlaySound() says nothing about the win tune.
void PWKSound::playwinSound() {
    audio().playMusic(fullPath("win.ogg"), false);
}

void PWKSound::playloseSound() {
    playEffect("lost.ogg");
}
void PWKSound::playcollectSound() {
    playEffect("collect.ogg");
}
void PWKSound::playSoundBtnClick() {
    playEffect("button_click.ogg");
}
void PWKSound::playSoundDealOner() {
    playEffect("deal_one.ogg");
}
void PWKSound::playSoundHint() {
    playEffect("hint.ogg");
}
void PWKSound::playSoundMove() {
    playEffect("move.ogg");
}
void PWKSound::playSoundPut() {
    playEffect("put.ogg");
}
void PWKSound::playSoundSelect() {
    playEffect("select.ogg");
}
void PWKSound::playSoundUndo() {
    playEffect("undo.ogg");
}
void PWKSound::playSoundClock15() {
    playEffect("clock_15.ogg");
}
void PWKSound::playSoundClock60() {
    playEffect("clock_60.ogg");
}

void PWKSound::playSoundRefuse() {
    playEffect("refuse.ogg");
}

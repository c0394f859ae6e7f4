/*
 * Forwards the game's sound calls to the page's JavaScript player by method name, through one
 * bridge that carries a path and a number. Volumes and the list of started sounds stay on this
 * side, so only the question whether music plays needs an answer from the page.
 */
#include "hosts/web/WebAudio.h"

#include "engine/audio/Volume.h"

#include <emscripten.h>

#include <filesystem>
#include <utility>

namespace hosts {

namespace {

// The method is looked up by its string at run time, so a misspelt name compiles and fails only
// when called. Flags travel as 1.0 or 0.0.
EM_JS(void, playerCall, (const char* method, const char* path, double value),
      { Module.tableauAudio[UTF8ToString(method)](UTF8ToString(path), value); });

EM_JS(int, playerMusicPlaying, (), { return Module.tableauAudio.isMusicPlaying() ? 1 : 0; });

void call(const char* method, const std::string& path = {}, double value = 0.0) {
    playerCall(method, path.c_str(), value);
}

} // namespace

void WebAudio::preloadMusic(const std::string& path) {
    call("preloadMusic", path);
}

void WebAudio::playMusic(const std::string& path, bool loop) {
    started(path);
    call("playMusic", path, loop ? 1.0 : 0.0);
}

void WebAudio::pauseMusic() {
    call("pauseMusic");
}

void WebAudio::resumeMusic() {
    call("resumeMusic");
}

void WebAudio::stopMusic(bool releaseData) {
    call("stopMusic", {}, releaseData ? 1.0 : 0.0);
}

bool WebAudio::isMusicPlaying() const {
    return playerMusicPlaying() != 0;
}

void WebAudio::setMusicVolume(float volume) {
    // Clamped before it is stored and sent, so musicVolume() and the player get the same value.
    musicVolume_ = engine::clampVolume(volume);
    call("setMusicVolume", {}, musicVolume_);
}

void WebAudio::preloadEffect(const std::string& path) {
    call("preloadEffect", path);
}

void WebAudio::playEffect(const std::string& path) {
    started(path);
    call("playEffect", path);
}

void WebAudio::setEffectsVolume(float volume) {
    effectsVolume_ = engine::clampVolume(volume);
    call("setEffectsVolume", {}, effectsVolume_);
}

std::vector<std::string> WebAudio::takeStartedSounds() {
    return std::exchange(started_, {});
}

// A page whose dump is never asked for keeps only the newest sounds.
void WebAudio::started(const std::string& path) {
    constexpr std::size_t kKept = 1000;
    // Sounds are added one at a time, so testing for equality is enough: the 1001st drops the
    // first and the size stays at 1000.
    if (started_.size() == kKept) {
        started_.erase(started_.begin());
    }
    started_.push_back(std::filesystem::path(path).filename().string());
}

} // namespace hosts

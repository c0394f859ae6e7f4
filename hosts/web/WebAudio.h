#pragma once

#include "engine/audio/AudioEngine.h"

#include <string>
#include <vector>

namespace hosts {

// The game's sound in a page: every call goes to the page script's player (Web Audio, which
// decodes the Ogg files), `Module.tableauAudio` in tableau-page.js. The volumes are kept here,
// clamped, as the game set them; the player says whether a track is heard.
class WebAudio : public engine::AudioEngine {
public:
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic(bool releaseData) override;
    bool isMusicPlaying() const override;
    float musicVolume() const override { return musicVolume_; }
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    void playEffect(const std::string& path) override;
    float effectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;

    // The file names (without directory) of the music and effects started since the last
    // take, for the page's dump.
    std::vector<std::string> takeStartedSounds();

private:
    void started(const std::string& path);

    std::vector<std::string> started_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace hosts

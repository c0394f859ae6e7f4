#pragma once

#include "engine/audio/AudioEngine.h"

namespace engine {

// The engine in place until a host installs another: it plays nothing and keeps the volumes.
class SilentAudio final : public AudioEngine {
public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic(bool) override {}
    bool isMusicPlaying() const override { return false; }
    float musicVolume() const override { return musicVolume_; }
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string&) override {}
    void playEffect(const std::string&) override {}
    float effectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;

private:
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace engine

#pragma once

#include "engine/audio/AudioEngine.h"

#include <memory>

namespace hosts {

// Sound through SDL_mixer: one music track streamed from its file, effects decoded into memory
// once and mixed over it on their own channels. Without an audio device (none present, or SDL
// told to use a driver that does not exist) it says so in one line of the log and stays silent
// but keeps working; files that are missing or cannot be decoded play nothing.
class SdlMixerAudio final : public engine::AudioEngine {
public:
    SdlMixerAudio();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    // Whether an audio device was opened.
    bool hasDevice() const;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic(bool releaseData) override;
    bool isMusicPlaying() const override;
    float musicVolume() const override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    void playEffect(const std::string& path) override;
    float effectsVolume() const override;
    void setEffectsVolume(float volume) override;

private:
    struct Device;
    std::unique_ptr<Device> device_; // null without an audio device
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace hosts

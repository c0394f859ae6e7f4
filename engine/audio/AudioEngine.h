#pragma once

#include <string>

namespace engine {

// Music (one track at a time) and effects over it. A missing or unreadable file plays nothing.
// Paths are full paths.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The engine the program uses: a silent one until a host installs another.
    static AudioEngine& current();
    static void install(AudioEngine* engine);

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual float musicVolume() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(const std::string& path) = 0;
    virtual float effectsVolume() const = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace engine

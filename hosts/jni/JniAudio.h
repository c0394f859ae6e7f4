#pragma once

#include "engine/audio/AudioEngine.h"
#include "hosts/jni/JavaStatics.h"

namespace hosts {

// The sound on a phone, played by the Java side: each operation calls the static method of
// the same name on the natives' class, which hands it to the host's player (see
// hosts/jni/README.md for the contract). Paths are full paths of files in the resource
// folder. The volumes are kept here, on the 0 to 1 scale, and passed on when set. Where Java
// cannot be reached, or the class lacks a method, that operation plays nothing.
class JniAudio final : public engine::AudioEngine {
public:
    // False when the class cannot be found: the sound stays silent.
    bool attach(JNIEnv* env, const char* classPath);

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

private:
    void callWithPath(const char* name, const std::string& path);
    template <typename... Args> void call(const char* name, const char* signature, Args... args);

    // Looked up lazily, so even a const question reaches Java.
    mutable JavaStatics natives_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace hosts

#pragma once

#include "engine/audio/AudioEngine.h"

#include <string>
#include <vector>

namespace engine {

// One call made to the audio engine.
struct AudioEvent {
    enum class Kind {
        PreloadMusic,
        PlayMusic, // flag: looping
        PauseMusic,
        ResumeMusic,
        StopMusic,   // flag: the track's data released
        MusicVolume, // volume as asked for
        PreloadEffect,
        PlayEffect,
        EffectsVolume,
    };
    Kind kind;
    std::string path;
    bool flag = false;
    float volume = 0.0f;

    bool operator==(const AudioEvent&) const = default;
};

// One line for an event, e.g. "playMusic /res/background.ogg loop" or "effectsVolume 0.5".
std::string describe(const AudioEvent& event);

// Plays nothing and records every call in order, for tests and the headless host. It keeps
// the state a real engine would report: the volumes and whether music is playing (a track
// played once counts as playing until it is stopped, since no time passes here).
class RecordingAudio final : public AudioEngine {
public:
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic(bool releaseData) override;
    bool isMusicPlaying() const override { return !track_.empty() && !paused_; }
    float musicVolume() const override { return musicVolume_; }
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    void playEffect(const std::string& path) override;
    float effectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;

    const std::vector<AudioEvent>& events() const { return events_; }
    // The events since the last take, oldest first; the record starts empty again.
    std::vector<AudioEvent> takeEvents();

    // The file names (without directory) of the music and effects that `events` start.
    static std::vector<std::string> startedSounds(const std::vector<AudioEvent>& events);

private:
    void record(AudioEvent::Kind kind, const std::string& path = {}, bool flag = false,
                float volume = 0.0f);

    std::vector<AudioEvent> events_;
    std::string track_;
    bool paused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace engine

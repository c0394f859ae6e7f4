/*
 * Turns each audio command into an entry in one event list, then updates the small state that the
 * queries read: the current track, the paused flag and the two volumes. Commands that name a file
 * also pass it to the shared check, which may log a warning but changes neither the entry nor the
 * state. Callers drain the list and turn its entries into text or file names.
 */
#include "engine/audio/RecordingAudio.h"

#include "engine/audio/SoundFileCheck.h"
#include "engine/audio/Volume.h"

#include <filesystem>
#include <sstream>
#include <utility>

namespace engine {

namespace {

const char* nameOf(AudioEvent::Kind kind) {
    switch (kind) {
    case AudioEvent::Kind::PreloadMusic:
        return "preloadMusic";
    case AudioEvent::Kind::PlayMusic:
        return "playMusic";
    case AudioEvent::Kind::PauseMusic:
        return "pauseMusic";
    case AudioEvent::Kind::ResumeMusic:
        return "resumeMusic";
    case AudioEvent::Kind::StopMusic:
        return "stopMusic";
    case AudioEvent::Kind::MusicVolume:
        return "musicVolume";
    case AudioEvent::Kind::PreloadEffect:
        return "preloadEffect";
    case AudioEvent::Kind::PlayEffect:
        return "playEffect";
    case AudioEvent::Kind::EffectsVolume:
        return "effectsVolume";
    }
    // Reached when the kind holds a value outside the enumerators, which a cast can produce.
    return "?";
}

} // namespace

std::string describe(const AudioEvent& event) {
    std::ostringstream line;
    line << nameOf(event.kind);
    if (!event.path.empty()) {
        line << ' ' << event.path;
    }
    // The flag and the volume are printed just for the kinds that use them, so a pause gives its
    // bare name and a stop with the flag set gives "stopMusic release".
    switch (event.kind) {
    case AudioEvent::Kind::PlayMusic:
        line << (event.flag ? " loop" : " once");
        break;
    case AudioEvent::Kind::StopMusic:
        line << (event.flag ? " release" : " keep");
        break;
    case AudioEvent::Kind::MusicVolume:
    case AudioEvent::Kind::EffectsVolume:
        line << ' ' << event.volume;
        break;
    default:
        break;
    }
    return line.str();
}

void RecordingAudio::record(AudioEvent::Kind kind, const std::string& path, bool flag,
                            float volume) {
    events_.push_back(AudioEvent{kind, path, flag, volume});
}

void RecordingAudio::preloadMusic(const std::string& path) {
    record(AudioEvent::Kind::PreloadMusic, path);
    checkSoundFileOnce(path);
}

void RecordingAudio::playMusic(const std::string& path, bool loop) {
    record(AudioEvent::Kind::PlayMusic, path, loop);
    checkSoundFileOnce(path);
    track_ = path;
    // A new track starts unpaused even if the one before it was paused.
    paused_ = false;
}

void RecordingAudio::pauseMusic() {
    record(AudioEvent::Kind::PauseMusic);
    paused_ = true;
}

void RecordingAudio::resumeMusic() {
    record(AudioEvent::Kind::ResumeMusic);
    paused_ = false;
}

void RecordingAudio::stopMusic(bool releaseData) {
    record(AudioEvent::Kind::StopMusic, {}, releaseData);
    // An empty track name is what isMusicPlaying reads as stopped, so it is cleared whether or not
    // the data is released.
    track_.clear();
    paused_ = false;
}

void RecordingAudio::setMusicVolume(float volume) {
    // The event takes the volume as asked and the field the clamped one: 1.5 is recorded as 1.5
    // but reads back as 1.
    record(AudioEvent::Kind::MusicVolume, {}, false, volume);
    musicVolume_ = clampVolume(volume);
}

void RecordingAudio::preloadEffect(const std::string& path) {
    record(AudioEvent::Kind::PreloadEffect, path);
    checkSoundFileOnce(path);
}

void RecordingAudio::playEffect(const std::string& path) {
    record(AudioEvent::Kind::PlayEffect, path);
    checkSoundFileOnce(path);
}

void RecordingAudio::setEffectsVolume(float volume) {
    record(AudioEvent::Kind::EffectsVolume, {}, false, volume);
    effectsVolume_ = clampVolume(volume);
}

std::vector<AudioEvent> RecordingAudio::takeEvents() {
    return std::exchange(events_, {});
}

std::vector<std::string> RecordingAudio::startedSounds(const std::vector<AudioEvent>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) {
        if (event.kind == AudioEvent::Kind::PlayMusic ||
            event.kind == AudioEvent::Kind::PlayEffect) {
            // "/res/sfx/hit.ogg" becomes "hit.ogg"; a sound started twice is listed twice, in
            // event order.
            names.push_back(std::filesystem::path(event.path).filename().string());
        }
    }
    return names;
}

} // namespace engine

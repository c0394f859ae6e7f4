#include "hosts/desktop/SdlMixerAudio.h"

#include "engine/audio/SoundFileCheck.h"
#include "engine/audio/Volume.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <cmath>
#include <map>

namespace hosts {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kEffectChannels = 16;

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The sound library prints every step of a failed search for a sound card on standard error,
// eight lines on a machine without one; the one line that matters goes to our log instead.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void playSilent(const char* reason) {
    engine::Log::warning("no sound device found (", reason, "); the game plays silent");
}

} // namespace

// The open device and what is loaded for it. A file that failed to load is remembered as a
// null entry, so a missing effect does not cost a disk search on every play.
struct SdlMixerAudio::Device {
    std::map<std::string, MusicPtr> music;
    std::map<std::string, ChunkPtr> effects;
    std::string track; // the file on the music channel, empty when none

    ~Device() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        music.clear();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Music* loadMusic(const std::string& path) {
        auto [entry, added] = music.try_emplace(path);
        if (added && engine::checkSoundFileOnce(path)) {
            entry->second.reset(Mix_LoadMUS(path.c_str()));
            if (!entry->second) {
                engine::Log::warning("sound ", path, " plays nothing: ", Mix_GetError());
            }
        }
        return entry->second.get();
    }

    Mix_Chunk* loadEffect(const std::string& path) {
        auto [entry, added] = effects.try_emplace(path);
        if (added && engine::checkSoundFileOnce(path)) {
            entry->second.reset(Mix_LoadWAV(path.c_str()));
            if (!entry->second) {
                engine::Log::warning("sound ", path, " plays nothing: ", Mix_GetError());
            }
        }
        return entry->second.get();
    }
};

SdlMixerAudio::SdlMixerAudio() {
    snd_lib_error_set_handler(ignoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        playSilent(SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        playSilent(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kEffectChannels);
    device_ = std::make_unique<Device>();
    setMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
}

SdlMixerAudio::~SdlMixerAudio() = default;

bool SdlMixerAudio::hasDevice() const {
    return device_ != nullptr;
}

void SdlMixerAudio::preloadMusic(const std::string& path) {
    if (device_) {
        device_->loadMusic(path);
    }
}

// The new track replaces the old one even when it cannot be played: asking for a track and
// hearing the previous one would be the wrong music.
void SdlMixerAudio::playMusic(const std::string& path, bool loop) {
    if (!device_) {
        return;
    }
    Mix_HaltMusic();
    device_->track = path;
    if (Mix_Music* music = device_->loadMusic(path)) {
        Mix_PlayMusic(music, loop ? -1 : 1);
    }
}

void SdlMixerAudio::pauseMusic() {
    if (device_) {
        Mix_PauseMusic();
    }
}

void SdlMixerAudio::resumeMusic() {
    if (device_) {
        Mix_ResumeMusic();
    }
}

void SdlMixerAudio::stopMusic(bool releaseData) {
    if (!device_) {
        return;
    }
    Mix_HaltMusic();
    if (releaseData) {
        device_->music.erase(device_->track);
    }
    device_->track.clear();
}

bool SdlMixerAudio::isMusicPlaying() const {
    return device_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

float SdlMixerAudio::musicVolume() const {
    return musicVolume_;
}

void SdlMixerAudio::setMusicVolume(float volume) {
    musicVolume_ = engine::clampVolume(volume);
    if (device_) {
        Mix_VolumeMusic(mixerVolume(musicVolume_));
    }
}

void SdlMixerAudio::preloadEffect(const std::string& path) {
    if (device_) {
        device_->loadEffect(path);
    }
}

// With every channel busy the effect is dropped: a burst of deal sounds must not stall.
void SdlMixerAudio::playEffect(const std::string& path) {
    if (!device_) {
        return;
    }
    if (Mix_Chunk* chunk = device_->loadEffect(path)) {
        Mix_PlayChannel(-1, chunk, 0);
    }
}

float SdlMixerAudio::effectsVolume() const {
    return effectsVolume_;
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    effectsVolume_ = engine::clampVolume(volume);
    if (device_) {
        Mix_Volume(-1, mixerVolume(effectsVolume_));
    }
}

} // namespace hosts

/*
 * Clamps volumes before storing them, so a request for 2 reads back as 1.
 */
#include "engine/audio/SilentAudio.h"

#include "engine/audio/Volume.h"

namespace engine {

void SilentAudio::setMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
}

void SilentAudio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
}

} // namespace engine

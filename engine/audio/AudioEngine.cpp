/*
 * Keeps one borrowed pointer to the program's engine; installing null brings back the shared
 * silent one.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudio.h"

namespace engine {

namespace {

AudioEngine* installed = nullptr;

} // namespace

AudioEngine& AudioEngine::current() {
    static SilentAudio silent;
    return installed ? *installed : silent;
}

void AudioEngine::install(AudioEngine* engine) {
    installed = engine;
}

} // namespace engine

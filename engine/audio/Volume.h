#pragma once

namespace engine {

// Volumes live on the 0 to 1 scale; anything else (NaN included) is brought onto it.
inline float clampVolume(float volume) {
    if (!(volume > 0.0f)) {
        return 0.0f;
    }
    return volume < 1.0f ? volume : 1.0f;
}

} // namespace engine

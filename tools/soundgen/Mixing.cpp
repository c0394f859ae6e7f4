/*
 * Adds voices into a signal and scales the result to a wanted peak. The stereo mix runs the mono
 * one once per channel, and since mixing only sums, without limiting, the scaling belongs after
 * the last voice.
 */
#include "tools/soundgen/Mixing.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

void mix(Samples& into, const Samples& voice, size_t at, float gain, Edge edge) {
    for (size_t i = 0; i < voice.size(); ++i) {
        size_t j = at + i;
        if (j >= into.size()) {
            if (edge == Edge::Cut || into.empty()) {
                return;
            }
            // With a signal of 100 samples, a 25-sample voice at 90 fills 90 to 99 and then 0 to
            // 14.
            j %= into.size();
        }
        into[j] += gain * voice[i];
    }
}

void mix(Stereo& into, const Samples& voice, size_t at, float gain, float pan, Edge edge) {
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
    mix(into.left, voice, at, gain * static_cast<float>(std::cos(angle)), edge);
    mix(into.right, voice, at, gain * static_cast<float>(std::sin(angle)), edge);
}

float peakOf(const Samples& samples) {
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

void scaleToPeak(Samples& samples, float peak) {
    const float now = peakOf(samples);
    // Silence has no peak to divide by and stays as it is.
    if (now > 0.0f) {
        for (float& s : samples) {
            s *= peak / now;
        }
    }
}

void scaleToPeak(Stereo& signal, float peak) {
    // One factor, taken from the louder channel, serves both, so the panning is kept.
    const float now = std::max(peakOf(signal.left), peakOf(signal.right));
    if (now > 0.0f) {
        for (Samples* channel : {&signal.left, &signal.right}) {
            for (float& s : *channel) {
                s *= peak / now;
            }
        }
    }
}

} // namespace soundgen

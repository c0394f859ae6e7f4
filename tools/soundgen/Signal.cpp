/*
 * Turns note numbers into frequencies and steps the seeded xorshift generator behind the noise.
 */
#include "tools/soundgen/Signal.h"

#include <cmath>

namespace soundgen {

double noteHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

float Noise::next() {
    // A zero state would stay zero for ever, which is why the constructor replaces a zero seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

} // namespace soundgen

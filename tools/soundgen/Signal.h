#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

// A two-channel signal; effects that are mono keep only `left`.
struct Stereo {
    Samples left;
    Samples right;

    explicit Stereo(size_t length) : left(length), right(length) {}
    size_t size() const { return left.size(); }
};

inline size_t samplesFor(double seconds) {
    return static_cast<size_t>(seconds * kRate + 0.5);
}

// The frequency of a MIDI note number (69 is A4, 440 Hz).
double noteHz(double note);

// White noise from a fixed seed, so that every build renders the same sounds.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float next();

private:
    uint32_t state_;
};

} // namespace soundgen

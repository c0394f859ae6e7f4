#include "tools/soundgen/Mixing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

void mix(Samples& into, const Samples& voice, size_t at, float gain, Edge edge) {
    for (size_t i = 0; i < voice.size(); ++i) {
        size_t j = at + i;
        if (j >= into.size()) {
            if (edge == Edge::Cut || into.empty()) {
                return;
            }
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
    if (now > 0.0f) {
        for (float& s : samples) {
            s *= peak / now;
        }
    }
}

void scaleToPeak(Stereo& signal, float peak) {
    const float now = std::max(peakOf(signal.left), peakOf(signal.right));
    if (now > 0.0f) {
        for (Samples* channel : {&signal.left, &signal.right}) {
            for (float& s : *channel) {
                s *= peak / now;
            }
        }
    }
}

namespace {

class Comb {
public:
    explicit Comb(size_t length) : buffer_(length) {}
    float process(float x) {
        const float out = buffer_[index_];
        damped_ = out * 0.75f + damped_ * 0.25f;
        buffer_[index_] = x + damped_ * 0.80f;
        index_ = (index_ + 1) % buffer_.size();
        return out;
    }

private:
    Samples buffer_;
    size_t index_ = 0;
    float damped_ = 0.0f;
};

class AllPass {
public:
    explicit AllPass(size_t length) : buffer_(length) {}
    float process(float x) {
        const float delayed = buffer_[index_];
        buffer_[index_] = x + delayed * 0.5f;
        index_ = (index_ + 1) % buffer_.size();
        return delayed - x;
    }

private:
    Samples buffer_;
    size_t index_ = 0;
};

// One channel of the room; `spread` lengthens every delay a little for the other side.
class Room {
public:
    explicit Room(size_t spread)
        : combs_{Comb(1116 + spread), Comb(1188 + spread), Comb(1277 + spread),
                 Comb(1356 + spread)},
          allPasses_{AllPass(556 + spread), AllPass(441 + spread)} {}
    float process(float x) {
        float sum = 0.0f;
        for (auto& comb : combs_) {
            sum += comb.process(x * 0.25f);
        }
        for (auto& allPass : allPasses_) {
            sum = allPass.process(sum);
        }
        return sum;
    }

private:
    std::array<Comb, 4> combs_;
    std::array<AllPass, 2> allPasses_;
};

void addRoom(Samples& channel, float wet, size_t spread, Edge edge) {
    Room room(spread);
    const Samples dry = channel;
    if (edge == Edge::Wrap) {
        for (float s : dry) {
            room.process(s);
        }
    }
    for (size_t i = 0; i < dry.size(); ++i) {
        channel[i] = dry[i] + wet * room.process(dry[i]);
    }
}

} // namespace

void addRoom(Stereo& signal, float wet, Edge edge) {
    addRoom(signal.left, wet, 0, edge);
    addRoom(signal.right, wet, 23, edge);
}

} // namespace soundgen

/*
 * Adds reverberation by feeding each channel through its own Room, whose four delay loops run side
 * by side and whose two further delays follow in series, then adding the wet result to the full
 * dry signal. Processing is stateful, so samples must pass in order, one call each. The sum can be
 * louder than the input, so scaling belongs after it.
 */
#include "tools/soundgen/Room.h"

#include <array>

namespace soundgen {

namespace {

class Comb {
public:
    explicit Comb(size_t length) : buffer_(length) {}
    float process(float x) {
        const float out = buffer_[index_];
        damped_ = out * 0.75f + damped_ * 0.25f;
        // An impulse of 1 comes back as 1 after one length, then as 0.75 * 0.80 = 0.6 after two;
        // feedback below 1 makes the tail die away.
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
        // An impulse of 1 gives -1 at once, then 1 after one length and 0.5 after two.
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
    // The 23 extra samples, about half a millisecond, keep the two sides' echoes from coinciding.
    addRoom(signal.right, wet, 23, edge);
}

} // namespace soundgen

#pragma once

#include "tools/soundgen/Signal.h"

#include <cmath>

namespace soundgen {

// First-order low-pass; the high-pass is what it takes away.
class OnePole {
public:
    explicit OnePole(double cutoffHz) { setCutoff(cutoffHz); }
    void setCutoff(double cutoffHz) {
        coefficient_ = static_cast<float>(1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate));
    }
    float lowPass(float x) { return state_ += coefficient_ * (x - state_); }
    float highPass(float x) { return x - lowPass(x); }

private:
    float coefficient_ = 0.0f;
    float state_ = 0.0f;
};

// State-variable band-pass whose centre may move every sample (for sweeps). Stable while the
// centre stays below about a sixth of the sample rate.
class BandPass {
public:
    explicit BandPass(double damping) : damping_(static_cast<float>(damping)) {}
    float process(float x, double centreHz) {
        const auto f = static_cast<float>(2.0 * std::sin(kPi * centreHz / kRate));
        low_ += f * band_;
        const float high = x - low_ - damping_ * band_;
        band_ += f * high;
        return band_;
    }

private:
    float damping_;
    float low_ = 0.0f;
    float band_ = 0.0f;
};

} // namespace soundgen

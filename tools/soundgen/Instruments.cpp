/*
 * Synthesises single notes and noises sample by sample from sines, frequency modulation and
 * filtered noise. The pitched voices up to pad hand render a function of time alone, while knock
 * and swish run their own loops because their noise source and filters carry state from one sample
 * to the next. Pad and swish shape their own level; the others use envelope. Nothing is normalised
 * here, so added partials can pass 1.
 */
#include "tools/soundgen/Instruments.h"

#include "tools/soundgen/Filters.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * kPi;

// Runs from 0 at x = 0 to 1 at x = 1 with a flat slope at both ends, and falls back to 0 at x = 2,
// which the tremolo relies on.
double riseCosine(double x) {
    return 0.5 - 0.5 * std::cos(kPi * x);
}

template <typename Wave> Samples render(double seconds, Wave wave) {
    Samples out(samplesFor(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(wave(static_cast<double>(i) / kRate));
    }
    return out;
}

// A band-limited triangle: odd harmonics falling with their square, kept well below Nyquist.
double softTriangle(double phase, double hz) {
    double sum = 0.0;
    // A 1200 Hz tone gets harmonics 1, 3 and 5; the seventh would lie at 8400 Hz and is left out.
    for (int n = 1, sign = 1; n <= 7 && n * hz < 8000.0; n += 2, sign = -sign) {
        sum += sign * std::sin(n * phase) / (n * n);
    }
    return sum;
}

} // namespace

float envelope(double t, double seconds, double attack, double decay, double release) {
    if (t < 0.0 || t >= seconds) {
        return 0.0f;
    }
    // Both branches give 1 at t = attack, so the level has no step there.
    double level = t < attack ? riseCosine(t / attack) : std::exp(-(t - attack) / decay);
    const double left = seconds - t;
    // The exponential never reaches zero, so without this fade the cut at the end would click.
    // With decay 0.06 and release 0.01, a 0.11 second marimba note stands at about 0.18 * 0.5 =
    // 0.09 when 5 ms are left.
    if (left < release) {
        level *= riseCosine(left / release);
    }
    return static_cast<float>(level);
}

Samples marimba(double hz, double seconds, double decay) {
    return render(seconds, [=](double t) {
        const double body = std::sin(kTwoPi * hz * t);
        const double fourth = 0.30 * std::sin(kTwoPi * 3.93 * hz * t) * std::exp(-t / (decay / 5));
        const double tenth = 0.08 * std::sin(kTwoPi * 9.9 * hz * t) * std::exp(-t / (decay / 12));
        return (body + fourth + tenth) * envelope(t, seconds, 0.002, decay, 0.01);
    });
}

Samples bell(double hz, double seconds, double ratio, double index, double decay) {
    return render(seconds, [=](double t) {
        const double depth = index * std::exp(-t / (decay / 3));
        const double modulator = depth * std::sin(kTwoPi * ratio * hz * t);
        return std::sin(kTwoPi * hz * t + modulator) * envelope(t, seconds, 0.003, decay, 0.02);
    });
}

Samples electricPiano(double hz, double seconds) {
    return render(seconds, [=](double t) {
        const double depth = 0.25 + 1.4 * std::exp(-t / 0.18);
        const double body = std::sin(kTwoPi * hz * t + depth * std::sin(kTwoPi * hz * t));
        // The tine lies at 14 times the pitch, so from about 1143 Hz up it is dropped to stay
        // clear of the 22050 Hz Nyquist limit.
        const double tine =
            hz * 14 < 16000.0 ? 0.12 * std::sin(kTwoPi * 14 * hz * t) * std::exp(-t / 0.015) : 0.0;
        return (body + tine) * envelope(t, seconds, 0.003, 1.1, 0.05);
    });
}

Samples vibraphone(double hz, double seconds) {
    return render(seconds, [=](double t) {
        const double bar = std::sin(kTwoPi * hz * t) +
                           0.22 * std::sin(kTwoPi * 4.0 * hz * t) * std::exp(-t / 0.25);
        // The argument sweeps 0 to 2 about 5.2 times a second, so the gain swings smoothly between
        // 1.0 and 0.78.
        const double tremolo = 1.0 - 0.22 * riseCosine(std::fmod(2.0 * 5.2 * t, 2.0));
        return bar * tremolo * envelope(t, seconds, 0.004, 1.4, 0.08);
    });
}

Samples bass(double hz, double seconds) {
    return render(seconds, [=](double t) {
        const double phase = kTwoPi * hz * t;
        const double harmonics = std::sin(phase) + 0.28 * std::sin(2 * phase) * std::exp(-t / 0.3) +
                                 0.08 * std::sin(3 * phase) * std::exp(-t / 0.15);
        return harmonics * envelope(t, seconds, 0.012, 0.9, 0.06);
    });
}

Samples pad(double hz, double seconds, double attack, double release) {
    // Offsets of 0, +5 and -6 cents: at 440 Hz the three run at about 440, 441.3 and 438.5 Hz and
    // beat slowly.
    const double detune[] = {1.0, std::pow(2.0, 5.0 / 1200), std::pow(2.0, -6.0 / 1200)};
    return render(seconds, [=](double t) {
        double sum = 0.0;
        for (double d : detune) {
            sum += softTriangle(kTwoPi * hz * d * t, hz * d);
        }
        double level = t < attack ? riseCosine(t / attack) : 1.0;
        if (seconds - t < release) {
            level *= riseCosine((seconds - t) / release);
        }
        return sum / 3.0 * level;
    });
}

Samples knock(double hz, double seconds, double noiseLevel, uint32_t seed) {
    Noise noise(seed);
    OnePole tone(hz * 2.5);
    Samples out(samplesFor(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch starts 8 per cent sharp and settles within milliseconds.
        const double body = std::sin(kTwoPi * hz * t * (1.0 + 0.08 * std::exp(-t / 0.004)));
        const double burst = noiseLevel * tone.lowPass(noise.next()) * std::exp(-t / 0.004);
        out[i] = static_cast<float>((body * std::exp(-t / 0.018) + burst) *
                                    envelope(t, seconds, 0.003, 1.0, 0.005));
    }
    return out;
}

Samples swish(double seconds, double fromHz, double toHz, double peakAt, uint32_t seed) {
    Noise noise(seed);
    BandPass band(0.45);
    OnePole soften(1.5 * std::max(fromHz, toHz)); // takes the hiss off the band's upper skirt
    Samples out(samplesFor(seconds));
    for (size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        // The centre moves by equal ratios, not equal steps: from 500 to 3200 Hz it passes about
        // 1265 Hz halfway. Both ends must be above zero.
        const double centre = fromHz * std::pow(toHz / fromHz, x);
        const double level =
            x < peakAt ? riseCosine(x / peakAt) : riseCosine((1.0 - x) / (1.0 - peakAt));
        out[i] = static_cast<float>(soften.lowPass(band.process(noise.next(), centre)) * level);
    }
    return out;
}

} // namespace soundgen

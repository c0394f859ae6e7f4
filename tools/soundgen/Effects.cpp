/*
 * Builds each effect by the same path: a silent buffer of fixed length, one or more instrument
 * voices added at their start times, then one scaling of the whole to a set peak. The gains given
 * to mix therefore set only the balance between layers, while the decibel figure passed to
 * finished sets the loudness. Buffers are long enough for their layers, since mix by default drops
 * what runs past the end. The noise seeds are fixed, so a rerun gives the same samples.
 */
#include "tools/soundgen/Effects.h"

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Mixing.h"

#include <cmath>

namespace soundgen {

namespace {

float dbfs(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20.0));
}

size_t at(double seconds) {
    return samplesFor(seconds);
}

Samples finished(Samples out, double peakDb) {
    scaleToPeak(out, dbfs(peakDb));
    return out;
}

} // namespace

Samples selectEffect() {
    Samples out(at(0.15));
    mix(out, marimba(noteHz(81), 0.11, 0.06), 0, 0.8f);
    mix(out, marimba(noteHz(88), 0.11, 0.05), at(0.035), 0.55f);
    mix(out, knock(2600, 0.03, 0.6, 11), 0, 0.2f);
    return finished(std::move(out), -4.0);
}

Samples putEffect() {
    Samples out(at(0.16));
    mix(out, knock(430, 0.12, 0.9, 23), 0, 0.8f);
    mix(out, marimba(noteHz(64), 0.15, 0.06), 0, 0.45f);
    return finished(std::move(out), -3.0);
}

Samples moveEffect() {
    Samples out(at(0.26));
    mix(out, swish(0.26, 500, 3200, 0.35, 37), 0, 1.0f);
    return finished(std::move(out), -7.0);
}

Samples collectEffect() {
    Samples out(at(0.6));
    const int notes[] = {84, 88, 91};
    // The bells start at 0, 0.06 and 0.12 seconds and ring for 0.4, so they overlap; the extra
    // high one ends at 0.54, inside the 0.6.
    for (int i = 0; i < 3; ++i) {
        mix(out, bell(noteHz(notes[i]), 0.4, 2.0, 1.0, 0.22), at(0.06 * i), 0.6f);
    }
    mix(out, bell(noteHz(96), 0.34, 2.0, 0.6, 0.15), at(0.2), 0.25f);
    return finished(std::move(out), -4.0);
}

Samples dealEffect() {
    Samples out(at(0.08));
    mix(out, swish(0.07, 2200, 5200, 0.15, 41), 0, 1.0f);
    mix(out, knock(1700, 0.04, 0.8, 43), 0, 0.25f);
    return finished(std::move(out), -7.0);
}

Samples hintEffect() {
    Samples out(at(0.65));
    mix(out, vibraphone(noteHz(79), 0.5), 0, 0.6f);
    mix(out, vibraphone(noteHz(86), 0.5), at(0.13), 0.55f);
    return finished(std::move(out), -4.0);
}

Samples undoEffect() {
    Samples out(at(0.28));
    mix(out, marimba(noteHz(76), 0.14, 0.06), 0, 0.7f);
    mix(out, marimba(noteHz(71), 0.18, 0.07), at(0.08), 0.7f);
    mix(out, swish(0.2, 3000, 700, 0.3, 53), 0, 0.35f);
    return finished(std::move(out), -5.0);
}

Samples refuseEffect() {
    Samples out(at(0.2));
    mix(out, knock(260, 0.08, 0.9, 79), 0, 0.8f);
    mix(out, knock(220, 0.09, 0.9, 83), at(0.09), 0.7f);
    return finished(std::move(out), -8.0);
}

Samples buttonClickEffect() {
    Samples out(at(0.06));
    mix(out, knock(1250, 0.05, 0.5, 61), 0, 0.8f);
    mix(out, knock(3100, 0.02, 0.3, 67), 0, 0.25f);
    return finished(std::move(out), -6.0);
}

Samples clock15Effect() {
    Samples out(at(0.21));
    mix(out, knock(2100, 0.06, 0.4, 71), 0, 0.8f);
    mix(out, knock(1550, 0.07, 0.4, 73), at(0.13), 0.7f);
    return finished(std::move(out), -5.0);
}

Samples clock60Effect() {
    Samples out(at(0.76));
    mix(out, bell(noteHz(88), 0.55, 3.5, 1.2, 0.3), 0, 0.6f);
    mix(out, bell(noteHz(84), 0.56, 3.5, 1.2, 0.32), at(0.19), 0.6f);
    return finished(std::move(out), -4.0);
}

Samples loseEffect() {
    Samples out(at(0.78));
    const int notes[] = {64, 60, 57};
    for (int i = 0; i < 3; ++i) {
        // Each later note is shorter by its delay, so the three, and the bass below at 0.32 +
        // 0.46, end together at 0.78.
        const double start = 0.16 * i;
        mix(out, electricPiano(noteHz(notes[i]), 0.78 - start), at(start), 0.5f);
    }
    mix(out, bass(noteHz(45), 0.46), at(0.32), 0.45f);
    return finished(std::move(out), -3.0);
}

} // namespace soundgen

#pragma once

#include "tools/soundgen/Signal.h"

namespace soundgen {

// The voices the sounds are made of. Each renders one note of `seconds` as mono samples
// around unit level that start and end at silence, so no voice can click where it begins
// or ends.

// Half-cosine rise over `attack`, exponential fall with time constant `decay`, and a
// half-cosine fade to zero over the last `release` seconds.
float envelope(double t, double seconds, double attack, double decay, double release);

// Struck wooden bar: the fundamental with the bar's fourth and tenth partials, which die fast.
Samples marimba(double hz, double seconds, double decay);
// Frequency modulation with an index that falls away: glassy at `ratio` 2, metallic at 3.5.
Samples bell(double hz, double seconds, double ratio, double index, double decay);
// The tine-and-body electric piano: FM at ratio 1 plus a brief high tine.
Samples electricPiano(double hz, double seconds);
// Soft metal bar with a slow tremolo.
Samples vibraphone(double hz, double seconds);
// Round plucked bass: three low harmonics, gently attacked.
Samples bass(double hz, double seconds);
// Sustained chord tone: three slightly detuned soft triangles, slow in and out.
Samples pad(double hz, double seconds, double attack, double release);
// A small wooden knock: a fast-dying pitched body with a burst of filtered noise.
Samples knock(double hz, double seconds, double noiseLevel, uint32_t seed);
// Breathy noise swept through a band-pass from `fromHz` to `toHz`, peaking at `peakAt`.
Samples swish(double seconds, double fromHz, double toHz, double peakAt, uint32_t seed);

} // namespace soundgen

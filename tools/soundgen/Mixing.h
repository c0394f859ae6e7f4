#pragma once

#include "tools/soundgen/Signal.h"

namespace soundgen {

// How a voice that runs past the end of the signal is treated: cut off, or carried round to
// the start, which makes a signal that loops as if it went on for ever.
enum class Edge { Cut, Wrap };

void mix(Samples& into, const Samples& voice, size_t at, float gain, Edge edge = Edge::Cut);
// Equal-power pan: -1 left, 0 centre, 1 right.
void mix(Stereo& into, const Samples& voice, size_t at, float gain, float pan,
         Edge edge = Edge::Cut);

float peakOf(const Samples& samples);
void scaleToPeak(Samples& samples, float peak);
void scaleToPeak(Stereo& signal, float peak);

} // namespace soundgen

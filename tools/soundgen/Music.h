#pragma once

#include "tools/soundgen/Signal.h"

namespace soundgen {

// The menus' background track: sixteen bars of a mellow tune in C at 100 beats a minute.
// Every note that rings past the last bar is carried round to the first, so the track loops
// with no seam at all.
Stereo backgroundMusic();

// The short tune that greets a won game: a rising run into a held C major chord.
Stereo winTune();

} // namespace soundgen

#pragma once

#include "tools/soundgen/Mixing.h"

namespace soundgen {

// A small room (parallel damped combs into all-passes, a little wider on the right).
// With Edge::Wrap the room runs round the signal twice and keeps the second pass, so the
// tail of the end rings on into the start.
void addRoom(Stereo& signal, float wet, Edge edge);

} // namespace soundgen

#pragma once

#include "hosts/dump/DumpRegistry.h"

namespace engine {
class Director;
}

namespace hosts {

// The first fields of every host's dump: "frame", the Director's frame count, and "scene",
// the class names of the running scene's children. The Director outlives the fields.
void addFrameFields(DumpRegistry& dump, const engine::Director& director);

} // namespace hosts

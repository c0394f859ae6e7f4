#pragma once

#include "tools/soundgen/Signal.h"

#include <string>
#include <vector>

namespace soundgen {

// Encodes planar channels (all of one length) as an Ogg Vorbis file in memory. The stream's
// serial number is given and nothing else varies, so the same samples give the same bytes.
std::string encodeOggVorbis(const std::vector<Samples>& channels, float quality, uint32_t serial);

} // namespace soundgen

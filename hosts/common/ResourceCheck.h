#pragma once

#include <filesystem>
#include <ostream>

namespace hosts {

// Says in one line on `err` when the resource folder does not exist: the program still runs,
// but shows no pictures and plays no sounds, which is easy to mistake for a fault of its own.
void warnWithoutResources(const std::filesystem::path& resources, std::ostream& err);

} // namespace hosts

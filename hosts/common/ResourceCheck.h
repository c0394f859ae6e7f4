#pragma once

#include <filesystem>
#include <ostream>

namespace hosts {

// Says in one line on `err` when the resource folder does not exist, and answers whether it
// does. Without the default folder the program still runs, but shows no pictures and plays no
// sounds, which is easy to mistake for a fault of its own; a folder named on the command line
// that is not there is a mistyped argument, and the hosts stop.
bool warnWithoutResources(const std::filesystem::path& resources, std::ostream& err);

} // namespace hosts

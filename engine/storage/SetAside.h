#pragma once

#include <filesystem>

namespace engine {

// Renames a damaged store to "<name>.corrupt-<n>" (the first n not taken), its write-ahead log
// and journal with it. False when the file could not be moved.
bool setAside(const std::filesystem::path& file);

} // namespace engine

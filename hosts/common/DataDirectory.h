#pragma once

#include <filesystem>
#include <string>

namespace hosts {

// Makes the data folder (and its parents) when missing. False, with the reason in *error,
// when it cannot be made or is not a folder.
bool prepareDataDirectory(const std::filesystem::path& dir, std::string* error);

} // namespace hosts

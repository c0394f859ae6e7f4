#pragma once

#include "engine/storage/SettingsStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace hosts {

// Makes the data folder (and its parents) when missing. False, with the reason in *error,
// when it cannot be made or is not a folder.
bool prepareDataDirectory(const std::filesystem::path& dir, std::string* error);

// The settings store in the data folder. When the folder cannot be used (the reason in
// *error) the store lives in memory: nothing is kept, and nothing lands in another folder.
std::unique_ptr<engine::SettingsStore> openSettingsIn(const std::filesystem::path& dir,
                                                      std::string* error);

} // namespace hosts

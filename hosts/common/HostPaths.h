#pragma once

#include <filesystem>

namespace hosts {

// The folder holding the running program (from /proc/self/exe); the current folder when
// that cannot be read.
std::filesystem::path executableDirectory();

// Where the build puts the generated resources: beside the program, in "resources".
std::filesystem::path defaultResourceDirectory();

// The desktop user's data folder for the game: $XDG_DATA_HOME/tableau when that variable holds
// an absolute path (the XDG rules ignore a relative one), else ~/.local/share/tableau. Empty
// when neither variable helps.
std::filesystem::path desktopDataDirectory(const char* xdgDataHome, const char* home);

// The name of the settings store inside a data folder.
std::filesystem::path settingsFileIn(const std::filesystem::path& dataDir);

} // namespace hosts

/*
 * Works out where the program, its resources and its data live; it only builds paths and creates
 * nothing.
 */
#include "hosts/common/HostPaths.h"

#include <system_error>

namespace hosts {

std::filesystem::path executableDirectory() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path();
    }
    return exe.parent_path();
}

std::filesystem::path defaultResourceDirectory() {
    return executableDirectory() / "resources";
}

std::filesystem::path desktopDataDirectory(const char* xdgDataHome, const char* home) {
    // An unset, empty or relative value falls through to the home folder: /home/u then gives
    // /home/u/.local/share/tableau.
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "tableau";
    }
    if (home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "tableau";
    }
    return {};
}

// An empty folder would give a settings file in the current folder, so openSettingsIn avoids this
// call when the folder is unusable.
std::filesystem::path settingsFileIn(const std::filesystem::path& dataDir) {
    return dataDir / "settings.sqlite";
}

} // namespace hosts

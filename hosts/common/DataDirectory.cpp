/*
 * Makes the data folder usable and opens the settings store in it, falling back to a store with no
 * file when the folder fails.
 */
#include "hosts/common/DataDirectory.h"

#include "hosts/common/HostPaths.h"

#include <system_error>

namespace hosts {

// Writes through error without testing it, so the pointer must not be null; on success the string
// is left as it was.
bool prepareDataDirectory(const std::filesystem::path& dir, std::string* error) {
    if (dir.empty()) {
        *error = "no data folder: neither XDG_DATA_HOME nor HOME is set";
        return false;
    }
    // Both calls below report into this one code. If it is clear and the test still says no, the
    // path exists as something other than a folder.
    std::error_code failure;
    std::filesystem::create_directories(dir, failure);
    if (!failure && std::filesystem::is_directory(dir, failure)) {
        return true;
    }
    *error = "cannot use " + dir.string() + " as the data folder" +
             (failure ? ": " + failure.message() : std::string(": not a folder"));
    return false;
}

std::unique_ptr<engine::SettingsStore> openSettingsIn(const std::filesystem::path& dir,
                                                      std::string* error) {
    return engine::SettingsStore::open(prepareDataDirectory(dir, error) ? settingsFileIn(dir)
                                                                        : std::filesystem::path());
}

} // namespace hosts

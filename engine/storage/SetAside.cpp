#include "engine/storage/SetAside.h"

#include <string>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// A companion that cannot be moved is removed; one that stays would be replayed.
bool moveCompanion(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (!std::filesystem::exists(from, error)) {
        return true;
    }
    std::filesystem::rename(from, to, error);
    if (error) {
        std::filesystem::remove(from, error);
    }
    return !std::filesystem::exists(from, error);
}

} // namespace

// The log and the journal go with the file: left in place they would be replayed into the
// fresh store. The shared-memory index only describes the old log, so it goes.
bool setAside(const std::filesystem::path& file) {
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        const auto aside = withSuffix(file, ".corrupt-" + std::to_string(n));
        if (std::filesystem::exists(aside, error)) {
            continue;
        }
        std::filesystem::rename(file, aside, error);
        if (error) {
            return false;
        }
        for (const char* companion : {"-wal", "-journal"}) {
            if (!moveCompanion(withSuffix(file, companion), withSuffix(aside, companion))) {
                return false;
            }
        }
        std::filesystem::remove(withSuffix(file, "-shm"), error);
        return true;
    }
    return false;
}

} // namespace engine

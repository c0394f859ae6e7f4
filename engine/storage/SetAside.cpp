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

// The companions go first: a move cut short then leaves the file without its log, never a
// log waiting for the next file of the name. The shared-memory index describes only the old
// log, so it goes.
bool moveStoreFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const char* companion : {"-wal", "-journal"}) {
        if (!moveCompanion(withSuffix(from, companion), withSuffix(to, companion))) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::remove(withSuffix(from, "-shm"), error);
    std::filesystem::rename(from, to, error);
    return !error;
}

void removeStoreFile(const std::filesystem::path& file) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
        std::filesystem::remove(withSuffix(file, suffix), error);
    }
}

bool removeEmptyStoreFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) != 0 || error) {
        return false;
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        const auto log = withSuffix(file, suffix);
        if (std::filesystem::exists(log, error) && std::filesystem::file_size(log, error) != 0) {
            return false;
        }
    }
    removeStoreFile(file);
    return true;
}

void removeEmptyLog(const std::filesystem::path& file) {
    std::error_code error;
    const auto log = withSuffix(file, "-wal");
    if (std::filesystem::is_regular_file(log, error) &&
        std::filesystem::file_size(log, error) == 0 && !error) {
        std::filesystem::remove(log, error);
        std::filesystem::remove(withSuffix(file, "-shm"), error);
    }
}

bool setAside(const std::filesystem::path& file) {
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        const auto aside = withSuffix(file, ".corrupt-" + std::to_string(n));
        if (!std::filesystem::exists(aside, error)) {
            return moveStoreFile(file, aside);
        }
    }
    return false;
}

} // namespace engine

#include "engine/storage/SettingsStore.h"

#include "engine/storage/SqliteSettingsStore.h"

#include <system_error>

namespace engine {

namespace {

SettingsStore* installed = nullptr;

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// Renames a damaged store to "<name>.corrupt-<n>" (the first n not taken), its write-ahead
// log and journal with it: left in place they would be replayed into the new, empty store.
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
            std::error_code ignored;
            if (std::filesystem::exists(withSuffix(file, companion), ignored)) {
                std::filesystem::rename(withSuffix(file, companion), withSuffix(aside, companion),
                                        ignored);
            }
        }
        std::filesystem::remove(withSuffix(file, "-shm"), error);
        return true;
    }
    return false;
}

} // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const std::filesystem::path& file) {
    SqliteSettingsStore::OpenResult result;
    // SQLite reads an empty name as a private temporary file, which would only look persistent.
    if (file.empty()) {
        return SqliteSettingsStore::openFile(":memory:", result);
    }
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (auto store = SqliteSettingsStore::openFile(file.string(), result)) {
        return store;
    }
    if (result == SqliteSettingsStore::OpenResult::NotADatabase && setAside(file)) {
        if (auto store = SqliteSettingsStore::openFile(file.string(), result)) {
            return store;
        }
    }
    // Only running out of memory stops SQLite from opening a store in memory.
    return SqliteSettingsStore::openFile(":memory:", result);
}

SettingsStore* SettingsStore::current() {
    return installed;
}

void SettingsStore::install(SettingsStore* store) {
    installed = store;
}

} // namespace engine

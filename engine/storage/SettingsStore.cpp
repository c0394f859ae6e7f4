/*
 * Hands out the SQLite store behind the abstract interface, and keeps the installed one as a plain
 * pointer it never deletes.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/storage/SqliteSettingsStore.h"

namespace engine {

namespace {
SettingsStore* installed = nullptr;
}

std::unique_ptr<SettingsStore> SettingsStore::open(const std::filesystem::path& file) {
    return SqliteSettingsStore::open(file);
}

SettingsStore* SettingsStore::current() {
    return installed;
}

void SettingsStore::install(SettingsStore* store) {
    installed = store;
}

} // namespace engine

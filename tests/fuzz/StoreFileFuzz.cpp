// The settings store on any file. The input is the database file, or, when it starts with
// 'W' and a 4-byte length, that many bytes of database file and then its write-ahead log.
// Invariant: the store opens persistent, takes new values, and after a reopen holds them in a
// file that passes SQLite's full check: never a value set and then lost, never a damaged file
// kept in use.
#include "FuzzCheck.h"

#include "engine/base/Log.h"
#include "engine/storage/SqliteSettingsStore.h"
#include "tests/engine/storage/IntegrityCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Shared memory when there is some: each input syncs its file several times.
fs::path workDirectory() {
    static const fs::path dir = [] {
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "tableau-fuzz-XXXXXX").string();
        FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
        return fs::path(pattern);
    }();
    return dir;
}

void writeBytes(const fs::path& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void placeFiles(const fs::path& file, const uint8_t* data, size_t size) {
    if (size >= 5 && data[0] == 'W') {
        const size_t length = data[1] | data[2] << 8 | data[3] << 16 | size_t{data[4]} << 24;
        const size_t database = std::min(length, size - 5);
        writeBytes(file, data + 5, database);
        writeBytes(file.string() + "-wal", data + 5 + database, size - 5 - database);
    } else {
        writeBytes(file, data, size);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path dir = workDirectory() / "case";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.db";
    placeFiles(file, data, size);
    const std::string saved = "saved game " + std::to_string(size);
    {
        auto store = engine::SqliteSettingsStore::open(file);
        FUZZ_CHECK(store->isPersistent());
        store->getString("game_data", "0");
        store->getInt("game_scores_won", 0);
        store->getBool("is_show_help", false);
        store->setString("game_data", saved);
        store->setInt("game_scores_won", static_cast<int>(size));
        FUZZ_CHECK(store->flush());
    }
    FUZZ_CHECK(integrity(file) == "ok");
    auto store = engine::SqliteSettingsStore::open(file);
    FUZZ_CHECK(store->getString("game_data", "lost") == saved);
    FUZZ_CHECK(store->getInt("game_scores_won", -1) == static_cast<int>(size));
    store.reset();
    fs::remove_all(dir);
    return 0;
}

// Damage trials: a table of damaged store files, each opened, read, written and opened again.
// Whatever the damage, the store never crashes, never loses a value set after open, and never
// keeps using a file that fails SQLite's full check.
#include "IntegrityCheck.h"
#include "engine/base/LogRecorder.h"
#include "engine/storage/SqliteSettingsStore.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

using engine::SqliteSettingsStore;
namespace fs = std::filesystem;

constexpr size_t kPage = 4096;
constexpr size_t kWalHeader = 32;
constexpr size_t kFrame = 24 + kPage;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The values the game keeps: statistics, preferences and a saved game of some length.
void writeGameValues(SqliteSettingsStore& store, int round) {
    store.setInt("game_scores_won", 10 + round);
    store.setInt("game_scores_play_count", 20 + round);
    store.setInt("game_current_play_num", 31000 + round);
    store.setBool("is_show_help", round % 2 == 0);
    store.setString("game_data", std::string(6000 + 100 * round, static_cast<char>('a' + round)));
    for (int i = 0; i < 12; ++i) {
        store.setString("note" + std::to_string(i),
                        std::string(700, static_cast<char>('k' + i)) + std::to_string(round));
    }
}

// Each value is the one of round `a` or of round `b`: every set is a commit of its own, so a
// cut log gives some of the later round's values and the earlier round's others.
void expectEachValueFromRound(const SqliteSettingsStore& store, int a, int b) {
    const auto either = [](auto value, auto ofA, auto ofB) { return value == ofA || value == ofB; };
    EXPECT_TRUE(either(store.getInt("game_scores_won", -1), 10 + a, 10 + b));
    EXPECT_TRUE(either(store.getInt("game_current_play_num", -1), 31000 + a, 31000 + b));
    EXPECT_TRUE(either(store.getString("game_data", ""),
                       std::string(6000 + 100 * a, static_cast<char>('a' + a)),
                       std::string(6000 + 100 * b, static_cast<char>('a' + b))));
    for (int i = 0; i < 12; ++i) {
        const std::string note(700, static_cast<char>('k' + i));
        EXPECT_TRUE(either(store.getString("note" + std::to_string(i), ""),
                           note + std::to_string(a), note + std::to_string(b)))
            << i;
    }
}

void expectGameValues(const SqliteSettingsStore& store, int round) {
    EXPECT_EQ(store.getInt("game_scores_won", -1), 10 + round);
    EXPECT_EQ(store.getInt("game_scores_play_count", -1), 20 + round);
    EXPECT_EQ(store.getInt("game_current_play_num", -1), 31000 + round);
    EXPECT_EQ(store.getBool("is_show_help", round % 2 != 0), round % 2 == 0);
    EXPECT_EQ(store.getString("game_data", ""),
              std::string(6000 + 100 * round, static_cast<char>('a' + round)));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(store.getString("note" + std::to_string(i), ""),
                  std::string(700, static_cast<char>('k' + i)) + std::to_string(round));
    }
}

struct StoreFiles {
    std::string database;
    std::string wal = {}; // empty: no log
};

// A store file holding round 0, closed cleanly: the database file alone.
StoreFiles cleanStore() {
    TempDirectory dir;
    {
        auto store = SqliteSettingsStore::open(dir / "s.db");
        writeGameValues(*store, 0);
        store->flush();
    }
    return {readBytes(dir / "s.db"), ""};
}

// Round 0 folded into the database file, round 1 only in the log: the files as a killed
// process leaves them.
StoreFiles storeWithLog() {
    TempDirectory dir;
    auto store = SqliteSettingsStore::open(dir / "s.db");
    writeGameValues(*store, 0);
    store->flush();
    writeGameValues(*store, 1);
    return {readBytes(dir / "s.db"), readBytes(dir / "s.db-wal")};
}

struct Trial {
    std::string name;
    StoreFiles files;
    // A store with a log: round 0 is in the database file, round 1 in the log only. Cut
    // short, the log gives some of round 1's values: each value is round 0's or round 1's,
    // and the file is no damage.
    bool flushedValuesKept = false;
};

std::vector<Trial> truncations(const StoreFiles& clean) {
    std::vector<Trial> trials;
    for (size_t size = 0; size < clean.database.size(); size += kPage) {
        trials.push_back(
            {"truncated to " + std::to_string(size), {clean.database.substr(0, size)}});
        trials.push_back(
            {"truncated to " + std::to_string(size + 100), {clean.database.substr(0, size + 100)}});
    }
    return trials;
}

std::vector<Trial> flips(const StoreFiles& clean) {
    std::vector<Trial> trials;
    for (size_t page = 0; page * kPage < clean.database.size(); ++page) {
        for (size_t at : {size_t{0}, size_t{1}, size_t{3}, size_t{5}, size_t{8}, size_t{12},
                          kPage / 2, kPage - 8, kPage - 1}) {
            const size_t offset = page * kPage + at;
            std::string bytes = clean.database;
            bytes[offset] = static_cast<char>(bytes[offset] ^ 0xff);
            trials.push_back({"byte " + std::to_string(offset) + " flipped", {bytes}});
        }
        std::string bytes = clean.database;
        for (size_t i = 100; i < kPage; i += 97) {
            bytes[page * kPage + i] = static_cast<char>(bytes[page * kPage + i] ^ 0x55);
        }
        trials.push_back({"page " + std::to_string(page) + " sprinkled", {bytes}});
    }
    return trials;
}

// Each field of the 100-byte header, set to values a damaged disk or another program gives.
std::vector<Trial> headerFields(const StoreFiles& clean) {
    struct Field {
        const char* name;
        size_t offset;
        size_t size;
    };
    const Field fields[] = {
        {"magic", 0, 16},         {"page size", 16, 2},       {"write version", 18, 1},
        {"read version", 19, 1},  {"reserved space", 20, 1},  {"max payload", 21, 1},
        {"min payload", 22, 1},   {"leaf payload", 23, 1},    {"change counter", 24, 4},
        {"page count", 28, 4},    {"first freelist", 32, 4},  {"freelist count", 36, 4},
        {"schema cookie", 40, 4}, {"schema format", 44, 4},   {"cache size", 48, 4},
        {"largest root", 52, 4},  {"text encoding", 56, 4},   {"user version", 60, 4},
        {"vacuum mode", 64, 4},   {"application id", 68, 4},  {"reserved", 72, 20},
        {"valid for", 92, 4},     {"library version", 96, 4},
    };
    const unsigned char fills[] = {0x00, 0x01, 0x03, 0x7f, 0xff};
    std::vector<Trial> trials;
    for (const Field& field : fields) {
        for (unsigned char fill : fills) {
            std::string bytes = clean.database;
            std::fill_n(bytes.begin() + static_cast<long>(field.offset), field.size - 1,
                        static_cast<char>(0));
            bytes[field.offset + field.size - 1] = static_cast<char>(fill);
            if (bytes != clean.database) {
                trials.push_back({std::string(field.name) + " = " + std::to_string(fill), {bytes}});
            }
        }
    }
    return trials;
}

std::vector<Trial> walCuts(const StoreFiles& logged) {
    std::vector<Trial> trials;
    for (size_t size = 0; size <= logged.wal.size(); size += kFrame / 2) {
        trials.push_back({"log cut to " + std::to_string(size),
                          {logged.database, logged.wal.substr(0, size)},
                          true});
    }
    trials.push_back(
        {"log cut inside its header", {logged.database, logged.wal.substr(0, 20)}, true});
    trials.push_back({"log cut to its last frame but one byte",
                      {logged.database, logged.wal.substr(0, logged.wal.size() - 1)},
                      true});
    std::string flipped = logged.wal;
    flipped[kWalHeader + kFrame + 100] ^= 0x01;
    trials.push_back({"log frame flipped", {logged.database, flipped}, true});
    return trials;
}

struct Family {
    const char* name;
    std::vector<Trial> trials;
};

std::vector<Family> allTrials() {
    const StoreFiles clean = cleanStore();
    const StoreFiles logged = storeWithLog();
    return {{"truncated", truncations(clean)},
            {"flipped", flips(clean)},
            {"header field", headerFields(clean)},
            {"log cut", walCuts(logged)}};
}

struct Outcome {
    bool setAside = false;
};

Outcome runTrial(const Trial& trial) {
    TempDirectory dir;
    const fs::path file = dir / "settings.db";
    writeBytes(file, trial.files.database);
    if (!trial.files.wal.empty()) {
        writeBytes(dir / "settings.db-wal", trial.files.wal);
    }
    {
        auto store = SqliteSettingsStore::open(file);
        EXPECT_TRUE(store->isPersistent());
        if (trial.flushedValuesKept) {
            expectEachValueFromRound(*store, 0, 1);
        }
        store->getString("game_data", "");
        store->getInt("game_scores_won", 0);
        writeGameValues(*store, 2);
        EXPECT_TRUE(store->flush());
    }
    EXPECT_EQ(integrity(file), "ok");
    auto store = SqliteSettingsStore::open(file);
    expectGameValues(*store, 2);
    return {fs::exists(dir / "settings.db.corrupt-1")};
}

TEST(StoreDamageTrials, EveryDamagedFileIsReadWrittenAndKept) {
    engine::LogRecorder quiet;
    for (const Family& family : allTrials()) {
        int setAside = 0;
        for (const Trial& trial : family.trials) {
            SCOPED_TRACE(trial.name);
            const Outcome outcome = runTrial(trial);
            setAside += outcome.setAside ? 1 : 0;
            EXPECT_FALSE(trial.flushedValuesKept && outcome.setAside) << "a cut log is no damage";
        }
        std::cout << "damage trials, " << family.name << ": " << family.trials.size() << " files, "
                  << setAside << " set aside\n";
    }
}

} // namespace

// The damage that a quick look at open misses, and the failures that come after open: the
// store must find them, keep every value, and say so in the log.
#include "engine/base/LogRecorder.h"
#include "engine/storage/SqliteSettingsStore.h"

#include "IntegrityCheck.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <fstream>
#include <sys/resource.h>

namespace {

using engine::LogLevel;
using engine::LogRecorder;
using engine::SqliteSettingsStore;

class StoreRecoveryTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return dir / "settings.db"; }
    std::filesystem::path aside(int n = 1) const {
        return dir / ("settings.db.corrupt-" + std::to_string(n));
    }
    std::unique_ptr<SqliteSettingsStore> open() const { return SqliteSettingsStore::open(file()); }

    // The game's records and a saved game, flushed into the file by itself.
    void writeRecords() const {
        auto store = open();
        for (int i = 0; i < 30; ++i) {
            store->setString(key(i), value(i));
        }
        store->setInt("game_scores_won", 17);
        store->flush();
    }
    static std::string key(int i) { return "key" + std::to_string(100 + i); }
    static std::string value(int i) { return "value-" + std::to_string(i) + std::string(400, 'v'); }

    void expectRecords(const SqliteSettingsStore& store) const {
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(store.getString(key(i), "lost"), value(i)) << key(i);
        }
        EXPECT_EQ(store.getInt("game_scores_won", 0), 17);
    }

    std::string bytes() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void patch(size_t offset, const std::string& with) const {
        std::fstream io(file(), std::ios::binary | std::ios::in | std::ios::out);
        io.seekp(static_cast<std::streamoff>(offset));
        io << with;
    }

    // After recovery: the damaged file is kept aside, the file in use is sound and holds
    // what was set after recovery too.
    void expectReplaced() {
        EXPECT_TRUE(std::filesystem::exists(aside()));
        EXPECT_FALSE(std::filesystem::exists(aside(2)));
        auto store = open();
        ASSERT_TRUE(store->isPersistent());
        store->setInt("after", 5);
        ASSERT_TRUE(store->flush());
        store.reset();
        EXPECT_EQ(integrity(file()), "ok");
        EXPECT_EQ(open()->getInt("after", 0), 5);
        EXPECT_FALSE(std::filesystem::exists(aside(2)));
    }

    TempDirectory dir;
    LogRecorder log;
};

// A header whose write version is too new: SQLite reads the file and refuses every write.
TEST_F(StoreRecoveryTest, HeaderThatForbidsWritingIsDamage) {
    writeRecords();
    patch(18, "\x03");
    {
        auto store = open();
        ASSERT_TRUE(store->isPersistent());
        expectRecords(*store);
        store->setInt("game_scores_won", 18);
        EXPECT_TRUE(store->flush());
    }
    EXPECT_TRUE(log.contains(LogLevel::Warning, "forbids writing"));
    EXPECT_EQ(open()->getInt("game_scores_won", 0), 18);
    expectReplaced();
}

// A key changed in the table but not in its index: the quick check passes it, the full one
// does not. Every row is still readable, so nothing is lost.
TEST_F(StoreRecoveryTest, IndexThatNoLongerMatchesItsTableIsFoundAtOpen) {
    writeRecords();
    const std::string content = bytes();
    const size_t row = content.find("game_scores_won");
    ASSERT_NE(content.find("game_scores_won", row + 1), std::string::npos) << "index entry";
    patch(row + 14, "m");
    ASSERT_NE(integrity(file()), "ok");
    {
        auto store = open();
        ASSERT_TRUE(store->isPersistent());
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(store->getString(key(i), "lost"), value(i));
        }
        EXPECT_EQ(store->getInt("game_scores_mon", 0) + store->getInt("game_scores_won", 0), 17);
    }
    EXPECT_TRUE(log.contains(LogLevel::Warning, "was damaged"));
    expectReplaced();
}

// Releases SQLite's heap limit however the test ends.
struct HeapLimit {
    explicit HeapLimit(sqlite3_int64 bytes) { sqlite3_hard_heap_limit64(bytes); }
    ~HeapLimit() { sqlite3_hard_heap_limit64(0); }
};

// A file whose check needs more memory than there is (as one whose page claims a huge
// payload does) is damage: before, the store fell back to memory at every launch. The check
// answers either "out of memory" or that it could not get a page, by where the limit bites.
TEST_F(StoreRecoveryTest, CheckRunningOutOfMemoryIsDamage) {
    {
        auto store = open();
        store->setString(std::string(3 << 20, 'k'), "a key no game writes");
        store->setInt("game_scores_won", 17);
    }
    {
        HeapLimit limit(2 << 20);
        auto store = open();
        EXPECT_TRUE(store->isPersistent());
        store->setInt("game_scores_played", 3);
    }
    EXPECT_TRUE(log.contains(LogLevel::Warning, "was damaged"));
    EXPECT_EQ(open()->getInt("game_scores_played", 0), 3);
    expectReplaced();
}

// Damage that appears while the store is open shows only when a write fails. The fresh file
// takes every value the store held, and the one being written.
TEST_F(StoreRecoveryTest, DamageFoundByAFailedWriteKeepsEveryValue) {
    writeRecords();
    auto store = open();
    store->setInt("restarts the log", 1);
    // Another program scrambles the page of the first records and commits something of its
    // own, so the store's connection reads the pages afresh.
    const size_t offset = bytes().find(value(0));
    ASSERT_NE(offset, std::string::npos);
    patch(offset / 4096 * 4096 + 8, std::string(4000, '\x5a'));
    {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, "CREATE TABLE other (x)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(other);
    }
    store->setString(key(0), "changed");
    EXPECT_TRUE(store->isPersistent());
    EXPECT_TRUE(store->flush());
    store.reset();
    EXPECT_TRUE(log.contains(LogLevel::Warning, "was damaged"));
    store = open();
    EXPECT_EQ(store->getString(key(0), "lost"), "changed");
    for (int i = 1; i < 30; ++i) {
        EXPECT_EQ(store->getString(key(i), "lost"), value(i));
    }
    EXPECT_EQ(store->getInt("restarts the log", 0), 1);
    EXPECT_EQ(store->getInt("game_scores_won", 0), 17);
    store.reset();
    expectReplaced();
}

// A replacement killed after the fresh file was filled: with the damaged file already set
// aside the fresh one takes its name; with it still in place the fresh file's values, the
// newest, go over what the damaged file still gives.
TEST_F(StoreRecoveryTest, FreshFileOfAReplacementCutShortIsTakenBack) {
    const auto fresh = dir / "settings.db.fresh";
    for (const bool damagedStillThere : {false, true}) {
        SCOPED_TRACE(damagedStillThere ? "damaged file still there" : "damaged file set aside");
        writeRecords();
        {
            auto store = SqliteSettingsStore::open(fresh);
            store->setInt("game_scores_won", 18);
            store->setString("game_data", "newest");
        }
        if (damagedStillThere) {
            patch(18, "\x03");
        } else {
            std::filesystem::rename(file(), aside());
        }
        {
            auto store = open();
            ASSERT_TRUE(store->isPersistent());
            EXPECT_EQ(store->getInt("game_scores_won", 0), 18);
            EXPECT_EQ(store->getString("game_data", "lost"), "newest");
        }
        EXPECT_FALSE(std::filesystem::exists(fresh));
        auto store = open();
        EXPECT_EQ(store->getInt("game_scores_won", 0), 18);
        EXPECT_EQ(store->getString("game_data", "lost"), "newest");
        if (damagedStillThere) {
            EXPECT_EQ(store->getString(key(7), "lost"), value(7));
        }
        store.reset();
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
    }
}

// Limits the size of every file this process writes, as a full disk would; the signal that
// comes with it is ignored so the write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*handler_)(int) = SIG_DFL;
};

// A sound file that cannot take a write: the value is kept in memory, the failure logged,
// flush says so, and the next chance writes everything.
TEST_F(StoreRecoveryTest, WriteThatCannotBeMadeDurableIsKeptAndWrittenLater) {
    writeRecords();
    auto store = open();
    const std::string saved(300000, 's');
    {
        FileSizeLimit full(std::filesystem::file_size(file()) + 4096);
        store->setString("game_data", saved);
        store->setInt("game_scores_won", 18);
        EXPECT_EQ(store->getString("game_data", "lost"), saved);
        EXPECT_FALSE(store->flush());
    }
    EXPECT_TRUE(log.contains(LogLevel::Warning, "could not save \"game_data\""));
    EXPECT_TRUE(store->isPersistent());
    EXPECT_FALSE(std::filesystem::exists(aside()));
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(log.contains(LogLevel::Info, "every value is in"));
    store.reset();
    store = open();
    EXPECT_EQ(store->getString("game_data", "lost"), saved);
    EXPECT_EQ(store->getInt("game_scores_won", 0), 18);
    EXPECT_EQ(store->getString(key(3), "lost"), value(3));
}

std::size_t linesSaying(const LogRecorder& log, const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(log.lines().begin(), log.lines().end(), [&](const auto& line) {
            return line.message.find(text) != std::string::npos;
        }));
}

// Until the values are durable again, every change that fails says so, the store tells which
// keys are in memory only, and the end of the run says what is lost.
TEST_F(StoreRecoveryTest, EveryFailedChangeIsSaidUntilTheValuesAreDurable) {
    writeRecords();
    auto store = open();
    EXPECT_TRUE(store->notDurableKeys().empty());
    {
        FileSizeLimit full(std::filesystem::file_size(file()) + 4096);
        store->setString("game_data", std::string(300000, 's'));
        store->flush();
        store->setInt("game_scores_won", 18);
        store->flush();
        store->beginBatch();
        store->setInt("game_scores_play_count", 19);
        EXPECT_EQ(store->notDurableKeys(), (std::set<std::string>{"game_data", "game_scores_won",
                                                                  "game_scores_play_count"}));
        store->commitBatch();
        EXPECT_EQ(linesSaying(log, "not durable"), 3u) << "one line a change, none for a flush";
        EXPECT_EQ(store->notDurableKeys(), (std::set<std::string>{"game_data", "game_scores_won",
                                                                  "game_scores_play_count"}));
    }
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(store->notDurableKeys().empty());
    {
        FileSizeLimit full(std::filesystem::file_size(file()) + 4096);
        store->setString("game_data", std::string(600000, 't'));
        log.clear();
        store.reset();
    }
    EXPECT_EQ(linesSaying(log, "at exit, 1 value (game_data) never reached"), 1u);
    EXPECT_EQ(open()->getString("game_data", ""), std::string(300000, 's'));
}

// A disk full from the start: the store lives in memory, says so at each change and at exit,
// and leaves no empty file that would look like a store.
TEST_F(StoreRecoveryTest, AStoreThatCouldNeverBeWrittenLeavesNoFileAndSaysSo) {
    {
        FileSizeLimit full(0);
        auto store = open();
        store->setInt("game_scores_won", 1);
        store->setBool("game_first_play", false);
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(store->notDurableKeys(),
                  (std::set<std::string>{"game_first_play", "game_scores_won"}));
        EXPECT_EQ(linesSaying(log, "not durable"), 2u);
        store.reset();
    }
    EXPECT_EQ(linesSaying(log, "at exit, 2 values (game_first_play, game_scores_won) never"), 1u);
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_FALSE(std::filesystem::exists(file().string() + "-wal"));
    // A store in memory by design has nothing to lose and says nothing.
    log.clear();
    auto memory = SqliteSettingsStore::open({});
    memory->setInt("k", 1);
    EXPECT_TRUE(memory->notDurableKeys().empty());
    memory.reset();
    EXPECT_TRUE(log.lines().empty());
}

} // namespace

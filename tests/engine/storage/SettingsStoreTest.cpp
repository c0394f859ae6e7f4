/*
 * Checks the settings store against real files: values and types across reopening, defaults for
 * absent or malformed rows, survival of a killed process, and the handling of damaged or unusable
 * paths. The tests write through one store and read through another opened on the same path, so
 * that answers come from the file and not from the first store's memory. Where the store would
 * never produce a state itself, raw SQLite calls or file operations make it first.
 */
#include "engine/storage/SettingsStore.h"
#include "engine/storage/SqliteSettingsStore.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::SettingsStore;
using engine::SqliteSettingsStore;

class SettingsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return dir / "settings.db"; }
    std::unique_ptr<SettingsStore> open() const { return SettingsStore::open(file()); }

    static bool persistent(const SettingsStore& store) {
        // Casting a reference throws if open gave another kind of store, so the test fails rather
        // than getting a wrong answer.
        return dynamic_cast<const SqliteSettingsStore&>(store).isPersistent();
    }

    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Runs SQL on the store's file directly, as another program (or a damaged write) would.
    void exec(const std::string& sql) const {
        sqlite3* db = nullptr;
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
        // SQLite allocated the message, so SQLite must free it, and only after the check above has
        // printed it. It is null when the SQL succeeded, which sqlite3_free accepts.
        sqlite3_free(message);
        sqlite3_close(db);
    }

    TempDirectory dir;
};

// Both are std::string with its own length, so a text may hold a NUL byte; a char pointer would
// end there.
struct TextCase {
    std::string key;
    std::string value;
};

// Quotes, SQL text and odd bytes come back unchanged only if they are bound, never spliced.
const TextCase kTexts[] = {
    {"game_data", "NODATA"},
    {"empty", ""},
    {"it's", "O'Brien said \"hi\""},
    {"'; DROP TABLE settings; --", "x'); DELETE FROM settings; --"},
    {"?1", "%s %d ?2 :name @v $v"},
    {"nul", std::string("a\0b", 3)},
    {"unicode \xe2\x99\xa0", "\xe2\x99\xa5 \xe2\x99\xa6 \xe2\x99\xa3"},
    {"long", std::string(200000, 'z')},
};

TEST_F(SettingsStoreTest, ValuesSurviveCloseAndReopen) {
    {
        auto store = open();
        ASSERT_TRUE(persistent(*store));
        store->setInt("zero", 0);
        store->setInt("max", INT_MAX);
        store->setInt("min", INT_MIN);
        store->setInt("overwritten", 1);
        store->setInt("overwritten", -7);
        store->setBool("yes", true);
        store->setBool("no", false);
        for (const auto& c : kTexts) {
            store->setString(c.key, c.value);
        }
        store->flush();
    }
    auto store = open();
    // Each default differs from the stored value, so a value that was lost cannot pass as one that
    // was read.
    EXPECT_EQ(store->getInt("zero", 5), 0);
    EXPECT_EQ(store->getInt("max", 5), INT_MAX);
    EXPECT_EQ(store->getInt("min", 5), INT_MIN);
    EXPECT_EQ(store->getInt("overwritten", 5), -7);
    EXPECT_TRUE(store->getBool("yes", false));
    EXPECT_FALSE(store->getBool("no", true));
    for (const auto& c : kTexts) {
        EXPECT_EQ(store->getString(c.key, "default"), c.value) << c.key;
    }
}

TEST_F(SettingsStoreTest, ValuesAreWrittenWithoutFlushOrClose) {
    auto writer = open();
    writer->setString("game_data", "saved");
    writer->setInt("game_scores_won", 3);
    // The writer is still open and was not flushed, so this second store sees only what each set
    // wrote by itself.
    auto reader = open();
    EXPECT_EQ(reader->getString("game_data", "0"), "saved");
    EXPECT_EQ(reader->getInt("game_scores_won", 0), 3);
}

TEST_F(SettingsStoreTest, AbsentKeyGivesTheDefault) {
    auto store = open();
    // With another key present, the defaults below come from the missing key and not from an empty
    // store.
    store->setInt("other", 1);
    EXPECT_FALSE(store->contains("game_scores_won"));
    EXPECT_EQ(store->getInt("game_scores_won", 42), 42);
    EXPECT_TRUE(store->getBool("game_first_play", true));
    EXPECT_EQ(store->getString("game_data", "0"), "0");
    EXPECT_TRUE(store->contains("other"));
}

TEST_F(SettingsStoreTest, ValueOfAnotherTypeReadsAsTheDefault) {
    auto store = open();
    store->setInt("int", 1);
    store->setBool("bool", true);
    store->setString("text", "12");
    // The defaults are chosen to expose conversion: 1 read as a bool would be true, and "12" read
    // as an int would be 12.
    EXPECT_FALSE(store->getBool("int", false));
    EXPECT_EQ(store->getString("int", "d"), "d");
    EXPECT_EQ(store->getInt("bool", 9), 9);
    EXPECT_EQ(store->getString("bool", "d"), "d");
    EXPECT_EQ(store->getInt("text", 9), 9);
    EXPECT_TRUE(store->getBool("text", true));
    // A set with another type replaces the type as well as the value, so the int is gone
    // afterwards.
    store->setString("int", "now text");
    EXPECT_EQ(store->getString("int", "d"), "now text");
    EXPECT_EQ(store->getInt("int", 9), 9);
}

// Rows that the store never writes, as a damaged or edited file may hold them.
TEST_F(SettingsStoreTest, MalformedRowsReadAsTheDefault) {
    // The temporary store creates the table and closes at the end of this statement, before the
    // raw inserts run.
    open();
    exec("INSERT INTO settings VALUES ('int as text', 0, 'seven');"
         "INSERT INTO settings VALUES ('int too big', 0, 1099511627776);"
         "INSERT INTO settings VALUES ('int as real', 0, 2.5);"
         "INSERT INTO settings VALUES ('bool out of range', 1, 7);"
         "INSERT INTO settings VALUES ('text as blob', 2, x'41');"
         "INSERT INTO settings VALUES ('unknown kind', 9, 1);"
         "INSERT INTO settings VALUES ('null', 0, NULL);");
    auto store = open();
    ASSERT_TRUE(persistent(*store));
    EXPECT_EQ(store->getInt("int as text", -1), -1);
    // 1099511627776 is 2 to the power 40; cut to 32 bits it would read as 0, so -1 shows that the
    // range is checked.
    EXPECT_EQ(store->getInt("int too big", -1), -1);
    EXPECT_EQ(store->getInt("int as real", -1), -1);
    // Asked with both defaults, because a 7 taken as true would pass the first check alone.
    EXPECT_TRUE(store->getBool("bool out of range", true));
    EXPECT_FALSE(store->getBool("bool out of range", false));
    EXPECT_EQ(store->getString("text as blob", "d"), "d");
    EXPECT_EQ(store->getInt("unknown kind", -1), -1);
    EXPECT_EQ(store->getInt("null", -1), -1);
}

TEST_F(SettingsStoreTest, FileUsesTheWriteAheadLog) {
    open()->setInt("k", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(SettingsStoreTest, FlushedValueSurvivesKilledProcess) {
    int ready[2];
    // The pipe tells the parent that the child's flush has returned, so the kill cannot come too
    // early.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = open();
        store->setInt("game_scores_won", 17);
        store->setString("game_data", "saved game");
        store->flush();
        const char done = 1;
        if (write(ready[1], &done, 1) != 1) {
            _exit(1);
        }
        // The child waits with its store open, so no destructor or exit handler can finish the
        // writing; it must not return into the test runner either.
        for (;;) {
            pause();
        }
    }
    // With the parent's write end closed, a child that dies early gives end of file, and the read
    // returns 0 instead of blocking forever.
    close(ready[1]);
    char done = 0;
    EXPECT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its file locks with it, before the store is opened
    // again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto store = open();
    EXPECT_EQ(store->getInt("game_scores_won", 0), 17);
    EXPECT_EQ(store->getString("game_data", "0"), "saved game");
}

// How a damaged file comes about: given a valid store file, make it unreadable.
struct DamageCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    void (*damage)(const std::filesystem::path& file);
};

// The text overwrites the header string by which SQLite recognises its files.
void overwriteWithGarbage(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "this is not a database\n"
                                                            << std::string(5000, '\x7f');
}

void truncateToHalfAPage(const std::filesystem::path& file) {
    std::filesystem::resize_file(file, 2000);
}

// The header and the start of the schema remain, but the pages they refer to are gone.
void truncateToFirstPage(const std::filesystem::path& file) {
    std::filesystem::resize_file(file, 4096);
}

void scrambleSecondPage(const std::filesystem::path& file) {
    // Opened for reading and writing, since writing alone would empty the file and leave no other
    // pages around the scrambled one.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(4096);
    io << std::string(4096, '\xa5');
}

void replaceWithForeignDatabase(const std::filesystem::path& file) {
    // Without this the CREATE TABLE would fail, as the store's own settings table exists. The new
    // file is sound to SQLite; only its columns are wrong.
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE settings (name TEXT, colour TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

class DamagedStoreTest : public SettingsStoreTest,
                         public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, FileIsSetAsideAndStoreOpensEmptyAndUsable) {
    {
        // 20 values of 1000 bytes fill several 4096-byte pages, so the cuts and the scrambling hit
        // pages in use. The scope closes the store before the damage is done.
        auto store = open();
        for (int i = 0; i < 20; ++i) {
            store->setString("key" + std::to_string(i), std::string(1000, 'v'));
        }
        store->flush();
    }
    GetParam().damage(file());
    // Read before the store is opened, because opening moves the file away.
    const std::string damaged = contents(file());
    // The first name is taken, so the damaged file must go to number 2 and leave this one as it
    // was.
    std::ofstream(dir / "settings.db.corrupt-1") << "an earlier damaged store";

    auto store = open();
    ASSERT_TRUE(persistent(*store));
    EXPECT_FALSE(store->contains("key0"));
    EXPECT_FALSE(store->contains("key19"));
    // Compared as a bool so that a failure does not print both files in full.
    EXPECT_TRUE(contents(dir / "settings.db.corrupt-2") == damaged) << "damaged file not kept";
    EXPECT_EQ(contents(dir / "settings.db.corrupt-1"), "an earlier damaged store");

    store->setInt("game_scores_won", 2);
    store.reset();
    EXPECT_EQ(open()->getInt("game_scores_won", 0), 2);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest,
                         ::testing::Values(DamageCase{"Garbage", overwriteWithGarbage},
                                           DamageCase{"HalfAPage", truncateToHalfAPage},
                                           DamageCase{"FirstPageOnly", truncateToFirstPage},
                                           DamageCase{"ScrambledPage", scrambleSecondPage},
                                           DamageCase{"ForeignDatabase",
                                                      replaceWithForeignDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, EmptyFileIsAnEmptyStore) {
    // Creates a file of zero bytes, which SQLite takes as a new database and not as damage, so
    // nothing is set aside.
    std::ofstream(file()).flush();
    auto store = open();
    ASSERT_TRUE(persistent(*store));
    store->setBool("is_show_help", true);
    EXPECT_TRUE(open()->getBool("is_show_help", false));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.db.corrupt-1"));
}

TEST_F(SettingsStoreTest, MissingDirectoriesAreCreated) {
    const auto nested = dir / "data" / "tableau" / "settings.db";
    // Each temporary store closes at the end of its statement, so the next line reads from the
    // file.
    SettingsStore::open(nested)->setInt("k", 4);
    EXPECT_EQ(SettingsStore::open(nested)->getInt("k", 0), 4);
}

// A path that cannot hold a file is left alone, and the program still gets a working store.
TEST_F(SettingsStoreTest, UnusablePathGivesStoreInMemory) {
    std::filesystem::create_directory(file());
    std::ofstream(dir / "plain-file") << "x";
    // Three ways to fail: the path is a directory, its parent is a plain file, or it is empty.
    const std::filesystem::path paths[] = {file(), dir / "plain-file" / "settings.db", ""};
    for (const auto& path : paths) {
        auto store = SettingsStore::open(path);
        EXPECT_FALSE(persistent(*store)) << path;
        store->setString("game_data", "kept for this run");
        EXPECT_EQ(store->getString("game_data", "0"), "kept for this run") << path;
    }
    // The attempts must neither remove nor replace what stood in the way.
    EXPECT_TRUE(std::filesystem::is_directory(file()));
    EXPECT_EQ(contents(dir / "plain-file"), "x");
}

} // namespace

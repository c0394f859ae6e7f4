#include "engine/storage/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <limits>

namespace engine {

namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings ("
                                     "key TEXT PRIMARY KEY NOT NULL, "
                                     "kind INTEGER NOT NULL, "
                                     "value)"; // no declared type: values keep their own
constexpr const char* kSelect = "SELECT kind, value FROM settings WHERE key = ?1";
constexpr const char* kUpsert = "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, "
                                "value = excluded.value";

using OpenResult = SqliteSettingsStore::OpenResult;

// Damaged content, or a database that is not ours (a `settings` table of other columns fails
// the statements with a plain error), calls for setting the file aside. Anything else (locked,
// no permission, disk trouble) leaves the file alone.
OpenResult classify(int code) {
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:
        return OpenResult::NotADatabase;
    default:
        return OpenResult::Unavailable;
    }
}

// Resets a statement when a use of it ends, however it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

// The first column of the first row of `sql`, or the error code of the statement.
int queryText(sqlite3* db, const char* sql, std::string& text) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const auto* chars = sqlite3_column_text(statement, 0);
            text = chars ? reinterpret_cast<const char*>(chars) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

} // namespace

struct SqliteSettingsStore::Row {
    long long kind;
    int type;
    long long number;
    std::string text;
};

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::openFile(const std::string& file,
                                                                   OpenResult& result) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        result = classify(rc);
        return nullptr;
    }
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, file != ":memory:"));
    result = store->prepare();
    if (result != OpenResult::Opened) {
        store.reset();
    }
    return store;
}

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, bool persistent)
    : db_(db), persistent_(persistent) {}

SqliteSettingsStore::~SqliteSettingsStore() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

// SQLite opens lazily: a file that is not a database, or a damaged one, shows only when the
// first statements read it. The integrity check reads every page of our small file.
OpenResult SqliteSettingsStore::prepare() {
    sqlite3_busy_timeout(db_, 1000);
    std::string check;
    int rc = queryText(db_, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) {
        return classify(rc);
    }
    if (check != "ok") {
        return OpenResult::NotADatabase;
    }
    // A database that is not ours fails here, before anything has changed its file.
    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(db_, kSelect, -1, SQLITE_PREPARE_PERSISTENT, &select_, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    }
    if (rc != SQLITE_OK) {
        return classify(rc);
    }
    // A file system without shared memory keeps the rollback journal; the store still works.
    std::string mode;
    queryText(db_, "PRAGMA journal_mode=WAL", mode);
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    return OpenResult::Opened;
}

std::optional<SqliteSettingsStore::Row> SqliteSettingsStore::find(const std::string& key) const {
    StatementUse use(select_);
    if (bindText(select_, 1, key) != SQLITE_OK || sqlite3_step(select_) != SQLITE_ROW) {
        return std::nullopt;
    }
    Row row{sqlite3_column_int64(select_, 0),
            sqlite3_column_type(select_, 1),
            sqlite3_column_int64(select_, 1),
            {}};
    if (row.type == SQLITE_TEXT) {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
        row.text.assign(chars ? chars : "", static_cast<size_t>(sqlite3_column_bytes(select_, 1)));
    }
    return row;
}

std::optional<long long> SqliteSettingsStore::findInteger(const std::string& key, Kind kind) const {
    const auto row = find(key);
    if (!row || row->kind != static_cast<long long>(kind) || row->type != SQLITE_INTEGER) {
        return std::nullopt;
    }
    return row->number;
}

int SqliteSettingsStore::getInt(const std::string& key, int defaultValue) const {
    const auto number = findInteger(key, Kind::Int);
    if (!number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*number);
}

bool SqliteSettingsStore::getBool(const std::string& key, bool defaultValue) const {
    const auto number = findInteger(key, Kind::Bool);
    if (!number || (*number != 0 && *number != 1)) {
        return defaultValue;
    }
    return *number == 1;
}

std::string SqliteSettingsStore::getString(const std::string& key,
                                           const std::string& defaultValue) const {
    auto row = find(key);
    if (!row || row->kind != static_cast<long long>(Kind::String) || row->type != SQLITE_TEXT) {
        return defaultValue;
    }
    return std::move(row->text);
}

bool SqliteSettingsStore::contains(const std::string& key) const {
    return find(key).has_value();
}

void SqliteSettingsStore::setInt(const std::string& key, int value) {
    write(key, Kind::Int, value, nullptr);
}

void SqliteSettingsStore::setBool(const std::string& key, bool value) {
    write(key, Kind::Bool, value ? 1 : 0, nullptr);
}

void SqliteSettingsStore::setString(const std::string& key, const std::string& value) {
    write(key, Kind::String, 0, &value);
}

// One statement in autocommit mode: a transaction of its own, synced before it returns.
void SqliteSettingsStore::write(const std::string& key, Kind kind, long long number,
                                const std::string* text) {
    StatementUse use(upsert_);
    bindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(kind));
    if (text) {
        bindText(upsert_, 3, *text);
    } else {
        sqlite3_bind_int64(upsert_, 3, number);
    }
    sqlite3_step(upsert_);
}

// Every set has already committed; the checkpoint folds the log into the database file so the
// file holds the values by itself.
void SqliteSettingsStore::flush() {
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

} // namespace engine

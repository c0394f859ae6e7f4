#include "engine/storage/SettingsFile.h"

#include "engine/storage/SetAside.h"

#include <sqlite3.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings ("
                                     "key TEXT PRIMARY KEY NOT NULL, "
                                     "kind INTEGER NOT NULL, "
                                     "value)"; // no declared type: values keep their own
constexpr const char* kSelectAll = "SELECT key, kind, value FROM settings";
constexpr const char* kUpsert = "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, "
                                "value = excluded.value";

using State = SettingsFile::State;

// A prepared statement, finalized when the use ends however it ends.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
        : code_(sqlite3_prepare_v2(db, sql, -1, &s_, nullptr)) {}
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int prepared() const { return code_; }
    sqlite3_stmt* get() const { return s_; }

private:
    sqlite3_stmt* s_ = nullptr;
    int code_;
};

// Resets a persistent statement when a use of it ends.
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

// Whether the system lets this process write the file and create its log beside it.
bool systemAllowsWriting(const std::filesystem::path& path) {
    const auto dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    return access(path.c_str(), W_OK) == 0 && access(dir.c_str(), W_OK) == 0;
}

// Codes that say the file could not be reached, as against what it holds.
bool isAccessTrouble(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_FULL:
    case SQLITE_PROTOCOL:
    case SQLITE_INTERRUPT:
        return true;
    default:
        return false;
    }
}

StoredValue readValue(sqlite3_stmt* row, int column) {
    StoredValue value;
    value.type = sqlite3_column_type(row, column);
    value.number = sqlite3_column_int64(row, column);
    if (value.type == SQLITE_TEXT) {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        value.text.assign(chars ? chars : "",
                          static_cast<size_t>(sqlite3_column_bytes(row, column)));
    }
    return value;
}

// Steps through every row into `values`; the code of the step that ended the walk.
int collectRows(sqlite3_stmt* statement, StoredValues& values) {
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        StoredValue value = readValue(statement, 2);
        value.kind = sqlite3_column_int64(statement, 1);
        values[std::string(key ? key : "",
                           static_cast<size_t>(sqlite3_column_bytes(statement, 0)))] =
            std::move(value);
    }
    return rc;
}

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

} // namespace

SettingsFile::Opened SettingsFile::open(const std::filesystem::path& path) {
    Opened opened;
    std::error_code error;
    const bool existed = std::filesystem::exists(path, error);
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SettingsFile> file(new SettingsFile(db, path));
    if (rc != SQLITE_OK) {
        opened.state = file->classify(rc, opened.reason);
        return opened;
    }
    opened.state = file->prepare(opened.reason);
    if (opened.state == State::Sound || opened.state == State::ReadOnly) {
        const State read = file->readAll(opened.values, opened.reason);
        opened.state = read == State::Sound ? opened.state : read;
    }
    if (opened.state == State::Damaged) {
        file->salvage(opened.values);
    }
    if (opened.state == State::Sound) {
        opened.file = std::move(file);
    } else if (!existed) {
        // Made by this open and never written (a full disk): not left behind as an empty file
        // that would look like a store.
        file.reset();
        removeEmptyStoreFile(path);
    }
    return opened;
}

SettingsFile::SettingsFile(sqlite3* db, std::filesystem::path path)
    : db_(db), path_(std::move(path)) {}

SettingsFile::~SettingsFile() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

// SQLite opens lazily: a file that is not a database, or a damaged one, shows only when the
// first statements read it. A database that is not ours fails the statements, before anything
// has changed its file.
State SettingsFile::prepare(std::string& reason) {
    int rc = sqlite3_busy_timeout(db_, 1000);
    if (rc != SQLITE_OK) {
        return classify(rc, reason);
    }
    const State checked = check(reason);
    if (checked != State::Sound) {
        return checked;
    }
    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    }
    if (rc != SQLITE_OK) {
        return classify(rc, reason);
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file cannot be written";
        return State::ReadOnly;
    }
    // A file system without shared memory keeps the rollback journal: the answer may be
    // another mode, and the store still works.
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    return rc == SQLITE_OK ? State::Sound : classify(rc, reason);
}

// The full check reads every page and compares each index with its table; on a file this
// small it is quick. A read-only answer on a file the system lets us write comes from the
// file's own header: damage too.
State SettingsFile::check(std::string& reason) {
    Statement statement(db_, "PRAGMA integrity_check(1)");
    int rc = statement.prepared();
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement.get());
    }
    if (rc != SQLITE_ROW) {
        return classify(rc, reason);
    }
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    if (answer == nullptr || std::string_view(answer) != "ok") {
        reason = "integrity check: " + std::string(answer ? answer : "no answer");
        return State::Damaged;
    }
    if (sqlite3_db_readonly(db_, "main") == 1 && systemAllowsWriting(path_)) {
        reason = "the file's header forbids writing";
        return State::Damaged;
    }
    return State::Sound;
}

State SettingsFile::readAll(StoredValues& values, std::string& reason) {
    Statement statement(db_, kSelectAll);
    int rc = statement.prepared();
    if (rc == SQLITE_OK) {
        rc = collectRows(statement.get(), values);
    }
    return rc == SQLITE_DONE ? State::Sound : classify(rc, reason);
}

// The rows a damaged file still gives, read in table order until the first failure; a
// damaged index does not stop them.
void SettingsFile::salvage(StoredValues& values) {
    Statement statement(db_, kSelectAll);
    if (statement.prepared() == SQLITE_OK) {
        collectRows(statement.get(), values);
    }
}

// Anything but trouble reaching the file is the content's fault: corrupt pages, a file that
// is not a database, one that is not ours (a `settings` table of other columns fails the
// statements with a plain error), or a file that claims so much that reading it runs out of
// memory.
State SettingsFile::classify(int code, std::string& reason) const {
    reason = sqlite3_errstr(code);
    if (db_ != nullptr && sqlite3_errcode(db_) == code) {
        reason = sqlite3_errmsg(db_);
    }
    if ((code & 0xff) == SQLITE_READONLY) {
        return systemAllowsWriting(path_) ? State::Damaged : State::Unavailable;
    }
    return isAccessTrouble(code) ? State::Unavailable : State::Damaged;
}

int SettingsFile::upsert(const std::string& key, const StoredValue& value) {
    // Only what the store itself writes goes back to a file; other rows read as defaults.
    if (value.type != SQLITE_INTEGER && value.type != SQLITE_TEXT) {
        return SQLITE_OK;
    }
    StatementUse use(upsert_);
    int rc = bindText(upsert_, 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_bind_int64(upsert_, 2, value.kind);
    }
    if (rc == SQLITE_OK) {
        rc = value.type == SQLITE_TEXT ? bindText(upsert_, 3, value.text)
                                       : sqlite3_bind_int64(upsert_, 3, value.number);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(upsert_);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SettingsFile::writeAll(const StoredValues& values) {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = values.begin(); rc == SQLITE_OK && it != values.end(); ++it) {
        rc = upsert(it->first, it->second);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }
    // A transaction left open would swallow every later write: a failed rollback is reported
    // in its place, and the next write's BEGIN fails too, so the file is replaced.
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db_) == 0) {
        const int rolledBack = sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return rolledBack == SQLITE_OK ? rc : rolledBack;
    }
    return rc;
}

int SettingsFile::checkpoint() {
    return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

bool SettingsFile::damaged(int code) {
    std::string reason;
    if (classify(code, reason) == State::Damaged && (code & 0xff) != SQLITE_NOMEM) {
        return true;
    }
    return check(reason) == State::Damaged;
}

std::string SettingsFile::lastError() const {
    return sqlite3_errmsg(db_);
}

} // namespace engine

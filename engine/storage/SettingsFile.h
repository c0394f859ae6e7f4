#pragma once

#include "engine/storage/StoredValue.h"

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One open SQLite connection on the settings table of a store file. It runs in WAL mode with
// synchronous=FULL, so each upsert is a committed, synced transaction of its own. Every step's
// result goes back to the caller, which decides what a failure means.
class SettingsFile {
public:
    enum class State {
        Sound,       // checked, every row read, ready for writing
        Damaged,     // the content is at fault: set the file aside
        Unavailable, // the file cannot be reached (locked, no permission, disk trouble)
        ReadOnly,    // sound and read, but the system does not let us write it
    };

    struct Opened {
        std::unique_ptr<SettingsFile> file; // only when Sound
        State state = State::Unavailable;
        StoredValues values; // every row when sound or read-only; what could be read if damaged
        std::string reason;  // what went wrong, for the log
    };

    static Opened open(const std::filesystem::path& path);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // SQLite result codes: SQLITE_OK when the value is committed.
    int upsert(const std::string& key, const StoredValue& value);
    // Every value in one transaction.
    int writeAll(const StoredValues& values);
    // Folds the log into the database file.
    int checkpoint();

    // After a step failed with `code`: whether the file itself is at fault. Runs the full
    // check unless the code already says so.
    bool damaged(int code);
    // The connection's message for its last failure.
    std::string lastError() const;

private:
    SettingsFile(sqlite3* db, std::filesystem::path path);
    State prepare(std::string& reason);
    State check(std::string& reason);
    State readAll(StoredValues& values, std::string& reason);
    void salvage(StoredValues& values);
    State classify(int code, std::string& reason) const;

    sqlite3* db_;
    std::filesystem::path path_;
    sqlite3_stmt* upsert_ = nullptr;
};

} // namespace engine

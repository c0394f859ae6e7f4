#pragma once

#include "engine/storage/SettingsStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The settings store in one SQLite database: a table of key, kind and value. The file runs in
// WAL mode with synchronous=FULL, so every set is a committed, synced transaction of its own.
class SqliteSettingsStore final : public SettingsStore {
public:
    enum class OpenResult { Opened, NotADatabase, Unavailable };

    // Opens `file` (":memory:" for a store that lives in memory only). `result` says whether
    // it worked, and if not whether the file's content is at fault or only its access.
    static std::unique_ptr<SqliteSettingsStore> openFile(const std::string& file,
                                                         OpenResult& result);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int getInt(const std::string& key, int defaultValue) const override;
    bool getBool(const std::string& key, bool defaultValue) const override;
    std::string getString(const std::string& key, const std::string& defaultValue) const override;
    bool contains(const std::string& key) const override;
    void setInt(const std::string& key, int value) override;
    void setBool(const std::string& key, bool value) override;
    void setString(const std::string& key, const std::string& value) override;
    void flush() override;

    // False for the store that lives in memory only.
    bool isPersistent() const { return persistent_; }

private:
    enum class Kind { Int = 0, Bool = 1, String = 2 };
    struct Row;

    SqliteSettingsStore(sqlite3* db, bool persistent);
    OpenResult prepare();
    std::optional<Row> find(const std::string& key) const;
    std::optional<long long> findInteger(const std::string& key, Kind kind) const;
    void write(const std::string& key, Kind kind, long long number, const std::string* text);

    sqlite3* db_;
    bool persistent_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

} // namespace engine

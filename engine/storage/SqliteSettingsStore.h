#pragma once

#include "engine/storage/SettingsFile.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

// The settings store: every value in memory, each set written through to a SettingsFile at
// once. Reads never touch the file, so damage cannot turn them into defaults; a failed write
// either replaces a damaged file with a fresh one holding every value, or keeps the values in
// memory and writes them again at the next set or flush.
class SqliteSettingsStore final : public SettingsStore {
public:
    // An empty path gives a store that lives in memory only.
    static std::unique_ptr<SqliteSettingsStore> open(const std::filesystem::path& path);
    // A last write of what is in memory only; what still is not durable is said in the log.
    // A store file left empty (a disk full from the start) is removed.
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
    bool flush() override;
    void beginBatch() override;
    bool commitBatch() override;
    std::set<std::string> notDurableKeys() const override;

    // False while the values live in memory only.
    bool isPersistent() const { return file_ != nullptr; }

private:
    explicit SqliteSettingsStore(std::filesystem::path path);
    void attach();
    std::filesystem::path freshPath() const;
    StoredValues takeBackFreshFile();
    void replaceDamagedFile(const std::string& reason);
    bool fillFreshFile(std::string& trouble);
    void write(const std::string& key, StoredValue value);
    void saveAgain(bool sayFailure = true);
    void heldInMemory(const std::set<std::string>& keys);
    void failed(int code, const std::string& what, bool say = true);
    std::optional<long long> findInteger(const std::string& key, StoredValue::Kind kind) const;

    std::filesystem::path path_;
    StoredValues values_;
    std::unique_ptr<SettingsFile> file_;
    bool unsaved_ = false;              // some value is in memory only
    std::set<std::string> unsavedKeys_; // the keys set while unsaved_
    int replaced_ = 0;                  // files set aside in this run
    int batchDepth_ = 0;                // open batches
    std::set<std::string> batched_;     // keys set in the open batch, not written yet
};

} // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace engine {

// The persistent key-value settings: integer, bool and string values in one SQLite file.
// Every set is written at once; flush() makes sure it is durable. A file found damaged, at
// open or by a later failed write, is renamed aside and a fresh file takes every value the
// store holds, so nothing set is lost.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Opens (creating it) the store in `file`. Never fails: at worst the store lives in memory.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);

    // The store the program uses; nullptr until a host installs one.
    static SettingsStore* current();
    static void install(SettingsStore* store);

    virtual int getInt(const std::string& key, int defaultValue) const = 0;
    virtual bool getBool(const std::string& key, bool defaultValue) const = 0;
    virtual std::string getString(const std::string& key,
                                  const std::string& defaultValue) const = 0;
    virtual bool contains(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    // True when every value set so far is durably in the file; false when some live in memory
    // only (the failure has been logged, and they are written again at the next chance).
    virtual bool flush() = 0;

    // The sets between the two reach the file in one transaction, so a kill leaves all of them
    // or none; reads see them at once. Batches nest: the outermost commit writes, and a flush
    // inside a batch writes nothing (it answers false: not durable yet). SettingsBatch pairs
    // the two calls. commitBatch answers as flush does.
    virtual void beginBatch() = 0;
    virtual bool commitBatch() = 0;

    // Durability as it stands, without writing: the keys set whose values are in memory only
    // (a full disk, a file that cannot be written, an open batch), empty when every value set
    // is in the file. A store that lives in memory by design (no file named) has none.
    virtual std::set<std::string> notDurableKeys() const = 0;
};

} // namespace engine

#include "engine/storage/SqliteSettingsStore.h"

#include "engine/base/Log.h"
#include "engine/storage/SetAside.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

namespace engine {

namespace {

// A disk that damages every fresh file is not worth chasing: after this many files set aside
// in one run, the values stay in memory.
constexpr int kMaxReplacements = 3;

// The keys as a log line names them: the first few, and how many more.
std::string keyList(const std::set<std::string>& keys) {
    constexpr std::size_t kNamed = 4;
    std::string text = std::to_string(keys.size()) + (keys.size() == 1 ? " value (" : " values (");
    std::size_t named = 0;
    for (const std::string& key : keys) {
        if (named == kNamed) {
            text += ", and " + std::to_string(keys.size() - kNamed) + " more";
            break;
        }
        text += (named++ ? ", " : "") + key;
    }
    return text + ")";
}

StoredValue integerValue(StoredValue::Kind kind, long long number) {
    StoredValue value;
    value.kind = static_cast<long long>(kind);
    value.type = SQLITE_INTEGER;
    value.number = number;
    return value;
}

} // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::open(const std::filesystem::path& path) {
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(path));
    // SQLite reads an empty name as a private temporary file, which would only look persistent.
    if (!path.empty()) {
        store->attach();
    }
    return store;
}

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path) : path_(std::move(path)) {}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (file_ && unsaved_) {
        saveAgain(false);
    }
    if (unsaved_ && !path_.empty()) {
        Log::error("settings store: at exit, ", keyList(unsavedKeys_), " never reached ", path_,
                   "; this run's changes to them are lost");
    }
    file_.reset();
    if (!path_.empty() && !removeEmptyStoreFile(path_)) {
        removeEmptyLog(path_);
    }
}

void SqliteSettingsStore::attach() {
    std::error_code error;
    if (path_.has_parent_path()) {
        std::filesystem::create_directories(path_.parent_path(), error);
    }
    StoredValues newest = takeBackFreshFile();
    auto opened = SettingsFile::open(path_);
    values_ = std::move(opened.values);
    if (!newest.empty()) {
        for (const auto& entry : newest) {
            unsavedKeys_.insert(entry.first);
        }
        newest.merge(values_);
        values_ = std::move(newest);
        unsaved_ = true;
    }
    switch (opened.state) {
    case SettingsFile::State::Sound:
        file_ = std::move(opened.file);
        if (unsaved_) {
            saveAgain();
        }
        return;
    case SettingsFile::State::Damaged:
        replaceDamagedFile(opened.reason);
        return;
    case SettingsFile::State::ReadOnly:
        Log::warning("settings store: ", path_, " cannot be written (", opened.reason,
                     "); this run's changes stay in memory");
        return;
    case SettingsFile::State::Unavailable:
        Log::warning("settings store: ", path_, " cannot be opened (", opened.reason,
                     "); the store lives in memory for this run");
        return;
    }
}

std::filesystem::path SqliteSettingsStore::freshPath() const {
    return path_.string() + ".fresh";
}

// A replacement cut short by a kill leaves its fresh file behind, complete (it is filled in
// one transaction) or empty. Complete, its values are the newest the store had: with the
// damaged file already set aside it takes the name; otherwise its values are given back to
// go over the ones read from the file.
StoredValues SqliteSettingsStore::takeBackFreshFile() {
    const auto fresh = freshPath();
    std::error_code error;
    if (!std::filesystem::exists(fresh, error)) {
        return {};
    }
    auto opened = SettingsFile::open(fresh);
    opened.file.reset(); // closing folds its log into it
    if (opened.state == SettingsFile::State::Sound && !std::filesystem::exists(path_, error)) {
        removeStoreFile(path_);
        if (moveStoreFile(fresh, path_)) {
            Log::warning("settings store: ", path_,
                         " is the fresh file of a replacement cut short");
            return {};
        }
    }
    removeStoreFile(fresh);
    if (!opened.values.empty()) {
        Log::warning("settings store: ", opened.values.size(),
                     " values taken back from the fresh file of a replacement cut short");
    }
    return std::move(opened.values);
}

// The fresh file is filled and closed under another name before the damaged one is set
// aside, so a kill at any moment leaves every value in one file or the other.
void SqliteSettingsStore::replaceDamagedFile(const std::string& reason) {
    file_.reset();
    unsaved_ = true;
    if (replaced_ == kMaxReplacements) {
        Log::error("settings store: ", path_, " is damaged again (", reason,
                   "); the values stay in memory for this run");
        return;
    }
    ++replaced_;
    std::string trouble;
    if (!fillFreshFile(trouble)) {
        Log::error("settings store: ", path_, " is damaged (", reason,
                   ") and a fresh file cannot be made (", trouble,
                   "); the values stay in memory for this run");
        return;
    }
    if (!setAside(path_) || !moveStoreFile(freshPath(), path_)) {
        Log::error("settings store: ", path_, " is damaged (", reason,
                   ") and cannot be set aside; the values stay in memory for this run");
        return;
    }
    auto opened = SettingsFile::open(path_);
    if (opened.state != SettingsFile::State::Sound) {
        Log::error("settings store: the fresh ", path_, " cannot be opened (", opened.reason,
                   "); the values stay in memory for this run");
        return;
    }
    Log::warning("settings store: ", path_, " was damaged (", reason,
                 "); set aside, a fresh file holds the ", values_.size(), " values");
    file_ = std::move(opened.file);
    unsaved_ = false;
    unsavedKeys_.clear();
}

bool SqliteSettingsStore::fillFreshFile(std::string& trouble) {
    const auto fresh = freshPath();
    removeStoreFile(fresh);
    auto opened = SettingsFile::open(fresh);
    if (opened.state != SettingsFile::State::Sound) {
        trouble = opened.reason;
        return false;
    }
    const int rc = opened.file->writeAll(values_);
    if (rc != SQLITE_OK) {
        trouble = opened.file->lastError();
        opened.file.reset();
        removeStoreFile(fresh);
        return false;
    }
    return true;
}

void SqliteSettingsStore::write(const std::string& key, StoredValue value) {
    StoredValue& held = values_[key] = std::move(value);
    if (batchDepth_ > 0) {
        batched_.insert(key);
        return;
    }
    if (!file_) {
        heldInMemory({key});
        return;
    }
    if (unsaved_) {
        unsavedKeys_.insert(key);
        saveAgain();
        return;
    }
    const int rc = file_->upsert(key, held);
    if (rc != SQLITE_OK) {
        unsavedKeys_.insert(key);
        failed(rc, "\"" + key + "\"");
    }
}

// With no file to write, every change is said: the values stay in memory only.
void SqliteSettingsStore::heldInMemory(const std::set<std::string>& keys) {
    if (path_.empty()) {
        return; // a store in memory by design
    }
    unsaved_ = true;
    unsavedKeys_.insert(keys.begin(), keys.end());
    Log::warning("settings store: not durable: ", path_, " cannot be written, so ",
                 keyList(unsavedKeys_), " live in memory only");
}

void SqliteSettingsStore::saveAgain(bool sayFailure) {
    const int rc = file_->writeAll(values_);
    if (rc != SQLITE_OK) {
        failed(rc, "the values held in memory", sayFailure);
        return;
    }
    if (unsaved_) {
        Log::info("settings store: every value is in ", path_, " again");
    }
    unsaved_ = false;
    unsavedKeys_.clear();
}

// Every failed change is logged, until the values are durable again; they stay in memory
// meanwhile.
void SqliteSettingsStore::failed(int code, const std::string& what, bool say) {
    const std::string message = file_->lastError();
    if (file_->damaged(code)) {
        replaceDamagedFile(message);
        return;
    }
    unsaved_ = true;
    if (!say) {
        return;
    }
    Log::warning("settings store: could not save ", what, " to ", path_, " (", message,
                 "); not durable: ", keyList(unsavedKeys_),
                 " kept in memory and written again at the next change");
}

bool SqliteSettingsStore::flush() {
    if (batchDepth_ > 0) {
        return false;
    }
    if (file_ && unsaved_) {
        saveAgain(false); // the change that failed has said so
    }
    if (!file_ || unsaved_) {
        return false;
    }
    // Every set has already committed; the checkpoint folds the log into the database file so
    // the file holds the values by itself. A checkpoint that fails leaves them in the log.
    const int rc = file_->checkpoint();
    if (rc != SQLITE_OK && file_->damaged(rc)) {
        replaceDamagedFile(file_->lastError());
    }
    return file_ != nullptr && !unsaved_;
}

void SqliteSettingsStore::beginBatch() {
    ++batchDepth_;
}

bool SqliteSettingsStore::commitBatch() {
    if (batchDepth_ == 0) {
        Log::error("settings store: a batch committed that was never begun");
        return flush();
    }
    if (--batchDepth_ > 0) {
        return false;
    }
    StoredValues batch;
    for (const std::string& key : batched_) {
        batch.emplace(key, values_.at(key));
    }
    const std::set<std::string> keys = std::move(batched_);
    batched_.clear();
    if (batch.empty()) {
        return flush();
    }
    if (!file_) {
        heldInMemory(keys);
    } else if (unsaved_) {
        unsavedKeys_.insert(keys.begin(), keys.end());
        saveAgain(); // all of them, this change with the rest
    } else {
        const int rc = file_->writeAll(batch);
        if (rc != SQLITE_OK) {
            unsavedKeys_.insert(keys.begin(), keys.end());
            failed(rc, std::to_string(batch.size()) + " values of one change");
        }
    }
    return flush();
}

std::set<std::string> SqliteSettingsStore::notDurableKeys() const {
    std::set<std::string> keys = unsavedKeys_;
    keys.insert(batched_.begin(), batched_.end());
    return keys;
}

std::optional<long long> SqliteSettingsStore::findInteger(const std::string& key,
                                                          StoredValue::Kind kind) const {
    const auto it = values_.find(key);
    if (it == values_.end() || it->second.kind != static_cast<long long>(kind) ||
        it->second.type != SQLITE_INTEGER) {
        return std::nullopt;
    }
    return it->second.number;
}

int SqliteSettingsStore::getInt(const std::string& key, int defaultValue) const {
    const auto number = findInteger(key, StoredValue::Kind::Int);
    if (!number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*number);
}

bool SqliteSettingsStore::getBool(const std::string& key, bool defaultValue) const {
    const auto number = findInteger(key, StoredValue::Kind::Bool);
    if (!number || (*number != 0 && *number != 1)) {
        return defaultValue;
    }
    return *number == 1;
}

std::string SqliteSettingsStore::getString(const std::string& key,
                                           const std::string& defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end() ||
        it->second.kind != static_cast<long long>(StoredValue::Kind::String) ||
        it->second.type != SQLITE_TEXT) {
        return defaultValue;
    }
    return it->second.text;
}

bool SqliteSettingsStore::contains(const std::string& key) const {
    return values_.count(key) != 0;
}

void SqliteSettingsStore::setInt(const std::string& key, int value) {
    write(key, integerValue(StoredValue::Kind::Int, value));
}

void SqliteSettingsStore::setBool(const std::string& key, bool value) {
    write(key, integerValue(StoredValue::Kind::Bool, value ? 1 : 0));
}

void SqliteSettingsStore::setString(const std::string& key, const std::string& value) {
    StoredValue stored;
    stored.kind = static_cast<long long>(StoredValue::Kind::String);
    stored.type = SQLITE_TEXT;
    stored.text = value;
    write(key, std::move(stored));
}

} // namespace engine

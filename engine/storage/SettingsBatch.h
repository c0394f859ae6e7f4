#pragma once

namespace engine {

class SettingsStore;

// One batch of a settings store for the life of this object: the values set meanwhile are
// committed together when it ends. No store (nullptr) is no batch.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsStore* store);
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    SettingsStore* store_;
};

} // namespace engine

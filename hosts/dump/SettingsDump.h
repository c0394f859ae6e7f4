#pragma once

#include "engine/storage/ValueKind.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace hosts {

// A key of the settings store and the kind of value it holds.
struct SettingsKey {
    std::string key;
    engine::ValueKind kind;
};

// An object of the keys the store holds, each with its value as the JSON of its kind (numbers,
// true/false, strings); keys the store lacks are left out.
nlohmann::ordered_json settingsDump(const engine::SettingsStore& store,
                                    const std::vector<SettingsKey>& keys);

} // namespace hosts

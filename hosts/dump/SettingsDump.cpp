/*
 * Copies the listed settings from the store into JSON, in the order of the key list, choosing the
 * getter by each key's declared kind.
 */
#include "hosts/dump/SettingsDump.h"

#include "engine/storage/SettingsStore.h"

namespace hosts {

nlohmann::ordered_json settingsDump(const engine::SettingsStore& store,
                                    const std::vector<SettingsKey>& keys) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const SettingsKey& key : keys) {
        // Checked first because the getters take a fallback: without this a missing key would show
        // as 0, false or "" and look like a stored value.
        if (!store.contains(key.key)) {
            continue;
        }
        switch (key.kind) {
        case engine::ValueKind::Int:
            object[key.key] = store.getInt(key.key, 0);
            break;
        case engine::ValueKind::Bool:
            object[key.key] = store.getBool(key.key, false);
            break;
        case engine::ValueKind::String:
            object[key.key] = store.getString(key.key, "");
            break;
        }
    }
    return object;
}

} // namespace hosts

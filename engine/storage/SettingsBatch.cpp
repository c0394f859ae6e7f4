/*
 * Ties beginBatch and commitBatch to a scope, so an early return or an exception still commits.
 */
#include "engine/storage/SettingsBatch.h"

#include "engine/storage/SettingsStore.h"

namespace engine {

SettingsBatch::SettingsBatch(SettingsStore* store) : store_(store) {
    if (store_) {
        store_->beginBatch();
    }
}

SettingsBatch::~SettingsBatch() {
    if (store_) {
        store_->commitBatch();
    }
}

} // namespace engine

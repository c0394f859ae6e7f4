/*
 * Ties the engine's global service pointers to the life of one object.
 */
#include "hosts/common/InstalledServices.h"

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Host.h"
#include "engine/storage/SettingsStore.h"

namespace hosts {

// The parts must outlive this object. Keep only one alive at a time, since the first to end clears
// the pointers for both.
InstalledServices::InstalledServices(const Parts& parts) {
    engine::FileUtils::setResourceDirectory(parts.resources);
    engine::SettingsStore::install(parts.store);
    engine::AudioEngine::install(parts.audio);
    engine::Host::install(parts.host);
}

InstalledServices::~InstalledServices() {
    engine::Host::install(nullptr);
    engine::AudioEngine::install(nullptr);
    engine::SettingsStore::install(nullptr);
}

} // namespace hosts

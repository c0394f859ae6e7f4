#pragma once

#include "hosts/dump/DumpRegistry.h"

namespace engine {
class Director;
class SettingsStore;
} // namespace engine

namespace hosts {

// What a host's dump reads the game from, and the registry its fields go into. All three
// outlive the fields: the fields hold references to them.
struct DumpSubject {
    DumpRegistry& dump;
    engine::Director& director;
    engine::SettingsStore& store;
};

} // namespace hosts

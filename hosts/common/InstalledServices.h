#pragma once

#include <filesystem>

namespace engine {
class AudioEngine;
class Host;
class SettingsStore;
} // namespace engine

namespace hosts {

// What a host installs for the game before the application is made, installed for the life
// of this object and taken away again (in reverse) when it ends. Everything is borrowed.
class InstalledServices {
public:
    struct Parts {
        engine::SettingsStore* store = nullptr;
        engine::AudioEngine* audio = nullptr;
        engine::Host* host = nullptr;
        std::filesystem::path resources;
    };

    explicit InstalledServices(const Parts& parts);
    ~InstalledServices();
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;
};

} // namespace hosts

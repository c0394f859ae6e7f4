#pragma once

// A whole small world for the game's tests: a headless director, a temporary resource and
// data folder, a real settings store, recording audio and host, and (on demand) the
// application object. Everything it installs it takes away again, so no test sees another's
// leftovers.

#include "game/app/GameApp.h"
#include "game/resources/PWKResourceManager.h"

#include "engine/audio/RecordingAudio.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TemporaryDirectory.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/host/Host.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace testing_world {

class RecordingHost : public engine::Host {
public:
    bool callStaticVoid(const std::string& classPath, const std::string& method) override {
        calls.push_back(method);
        lastClassPath = classPath;
        return true;
    }
    std::vector<std::string> calls;
    std::string lastClassPath;
};

class GameWorld {
public:
    explicit GameWorld(engine::Size window = {480, 320}) : driver_(window) {
        std::filesystem::create_directories(resources());
        engine::FileUtils::setResourceDirectory(resources());
        store_ = engine::SettingsStore::open(folder_.path() / "settings.db");
        engine::SettingsStore::install(store_.get());
        engine::AudioEngine::install(&audio_);
        engine::Host::install(&host_);
    }
    ~GameWorld() {
        app_.reset();
        PWKResourceManager::resetDefaultResourceManager();
        engine::TextureCache::resetShared();
        engine::Host::install(nullptr);
        engine::AudioEngine::install(nullptr);
        engine::SettingsStore::install(nullptr);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // The application, constructed (and launched, when asked) after the store is ready.
    GameApp& app(bool launch = true) {
        if (!app_) {
            app_ = std::make_unique<GameApp>();
            if (launch) {
                app_->applicationDidFinishLaunching();
            }
        }
        return *app_;
    }
    void destroyApp() { app_.reset(); }

    std::filesystem::path resources() const { return folder_.path() / "resources"; }
    void writeResource(const std::string& name, const std::string& content) const {
        std::ofstream(resources() / name, std::ios::binary) << content;
    }

    engine::HeadlessDriver& driver() { return driver_; }
    engine::SettingsStore& store() { return *store_; }
    engine::RecordingAudio& audio() { return audio_; }
    RecordingHost& host() { return host_; }
    // The base names of the sounds started since the last call.
    std::vector<std::string> takeStartedSounds() {
        return engine::RecordingAudio::startedSounds(audio_.takeEvents());
    }

private:
    engine::TemporaryDirectory folder_;
    engine::HeadlessDriver driver_;
    std::unique_ptr<engine::SettingsStore> store_;
    engine::RecordingAudio audio_;
    RecordingHost host_;
    std::unique_ptr<GameApp> app_;
};

} // namespace testing_world

#pragma once

#include "engine/audio/RecordingAudio.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/storage/SettingsStore.h"
#include "hosts/common/HostedProgram.h"
#include "hosts/common/InstalledServices.h"
#include "hosts/common/RecordingHost.h"
#include "hosts/dump/DumpSubject.h"
#include "hosts/script/Screenshotter.h"

#include <filesystem>
#include <memory>

namespace hosts {

// The program as the script host runs it: no window, a headless driver (virtual clock, one
// frame = the Director's interval), the recording audio and host, the settings store in the
// given data folder, and the application made and launched. The dump starts with the fields
// "frame", "scene", "host" (the host methods called), "hostClassPaths" (the classes they were
// asked of), "sounds" and "background"; more can be added through dump().
//
// Like a phone, the session runs no frames while the application is in the background: the
// time passes on the clock, but the Director, its timers and its actions stand still.
class ScriptSession {
public:
    struct Setup {
        engine::Size window;
        std::filesystem::path resources;
        std::filesystem::path dataDir;
    };

    ScriptSession(const Setup& setup, const HostedProgram& program);
    // Stops the scenes while the application still exists, then the application, then the
    // services it used.
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    // False when the application refused to launch.
    bool launched() const { return launched_; }

    // Runs that many frames; in the background only their time passes.
    void runFrames(long frames);
    bool inBackground() const { return background_; }
    // The activity pauses: the touches down are cancelled, as a phone does, then the
    // application is told. Only from the foreground.
    void enterBackground();
    // The activity resumes: the application is told. Only from the background.
    void enterForeground();

    engine::HeadlessDriver& driver() { return *driver_; }
    engine::Director& director() { return driver_->director(); }
    engine::Application& application() { return *application_; }
    engine::SettingsStore& store() { return *store_; }
    engine::RecordingAudio& audio() { return audio_; }
    RecordingHost& host() { return host_; }
    DumpRegistry& dump() { return dump_; }
    // The dump with what its fields read the program from.
    DumpSubject dumpSubject() { return {dump_, director(), *store_}; }
    Screenshotter& screenshotter() { return screenshotter_; }

private:
    void addStandardFields();

    std::unique_ptr<engine::SettingsStore> store_;
    engine::RecordingAudio audio_;
    RecordingHost host_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::unique_ptr<InstalledServices> services_;
    std::unique_ptr<engine::Application> application_;
    bool launched_ = false;
    bool background_ = false;
    DumpRegistry dump_;
    Screenshotter screenshotter_;
};

} // namespace hosts

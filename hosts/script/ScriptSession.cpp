/*
 * Builds the program's surroundings in order of need: store, driver, services, then the
 * application, which is launched at once. Afterwards it passes frames and background changes on to
 * them, with one flag deciding whether time reaches the scenes. Teardown is explicit, because
 * member order alone would destroy the application before the driver.
 */
#include "hosts/script/ScriptSession.h"

#include "engine/render/TextureCache.h"
#include "hosts/common/HostPaths.h"
#include "hosts/common/PictureDensity.h"
#include "hosts/dump/FrameDumpFields.h"

namespace hosts {

ScriptSession::ScriptSession(const Setup& setup, const HostedProgram& program)
    : store_(engine::SettingsStore::open(settingsFileIn(setup.dataDir))),
      host_(program.hostClassPath) {
    driver_ = std::make_unique<engine::HeadlessDriver>(setup.window);
    // Screenshots have a pixel for each point of the window.
    fitPicturesTo(driver_->director(), setup.window);
    services_ = std::make_unique<InstalledServices>(
        InstalledServices::Parts{store_.get(), &audio_, &host_, setup.resources});
    application_ = program.makeApplication();
    // A null application counts as not launched. Callers must check launched() before using the
    // session, since the background calls use the application unchecked.
    launched_ = application_ && application_->applicationDidFinishLaunching();
    addStandardFields();
}

ScriptSession::~ScriptSession() {
    driver_.reset();
    application_.reset();
    services_.reset();
    // The next session of this process starts from an empty cache and the 1x pack, as a new
    // process does.
    engine::TextureCache::resetShared();
}

// The count is narrowed to int, so it must fit one; the script's limit of 1000000 does.
void ScriptSession::runFrames(long frames) {
    if (background_) {
        driver_->idleFrames(static_cast<int>(frames));
    } else {
        driver_->runFrames(static_cast<int>(frames));
    }
}

void ScriptSession::enterBackground() {
    // Set before the calls below, so code they reach already sees the session in the background.
    background_ = true;
    director().touchDispatcher().cancelAll();
    application_->applicationDidEnterBackground();
}

void ScriptSession::enterForeground() {
    background_ = false;
    application_->applicationWillEnterForeground();
}

void ScriptSession::addStandardFields() {
    addFrameFields(dump_, director());
    // The fields capture this session, so it must stay at its address; copying it is deleted.
    dump_.add("host", [this] { return DumpRegistry::Json(host_.takeCalls()); });
    dump_.add("hostClassPaths", [this] { return DumpRegistry::Json(host_.takeClassPaths()); });
    dump_.add("sounds", [this] {
        return DumpRegistry::Json(engine::RecordingAudio::startedSounds(audio_.takeEvents()));
    });
    dump_.add("background", [this] { return DumpRegistry::Json(background_); });
}

} // namespace hosts

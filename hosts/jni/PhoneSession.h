#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/GlCanvas.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "hosts/common/ApplicationFactory.h"
#include "hosts/common/InstalledServices.h"
#include "hosts/egl/EglSurfaceDamage.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class AudioEngine;
class Host;
} // namespace engine

namespace hosts {

// The game as a phone's host drives it, with no Java in sight: the JNI entry points forward
// here. Everything runs on the host's GL renderer thread.
//
// The host's calls, in the order a phone makes them:
//   surfaceCreated(w, h)   first time: the Director (the surface's pixels as its points), the
//                          settings store, the services and the application, launched; the
//                          splash starts. Every later time (the GL context was lost and a new
//                          one is current): textures reloaded and the canvas's GL objects made
//                          again, and nothing else: the application and its scenes stay.
//   frame()                one step of the Director by the time since the last frame (one
//                          interval for the first frame after start or resume, 0.25 s at
//                          most), then the picture if anything visible changed: Drew when a
//                          picture was drawn, Unchanged when the last one still stands (the
//                          framebuffer is left alone), Ended once the program has ended. A
//                          surface whose EGL tells its back buffer's age (or keeps it through
//                          a swap) is drawn again only where it changed, the driver told where
//                          first (EGL_KHR_partial_update); any other is drawn whole.
//   touches(phase, ...)    one touch event, in surface pixels from the top left.
//   backKey()              the device's back key.
//   pause() / resume()     the activity leaves the screen / comes back. A pause cancels the
//                          touches still down and writes the settings out; a resume without a
//                          pause before it changes nothing.
// Calls before the first surfaceCreated have no application to reach: they are ignored.
class PhoneSession {
public:
    struct Setup {
        std::filesystem::path resources;
        std::filesystem::path dataDir;
        engine::Host* host = nullptr;
        engine::AudioEngine* audio = nullptr;
    };
    struct PixelTouch {
        int id;
        float x;
        float y;
    };
    enum class Phase { Began, Moved, Ended, Cancelled };

    PhoneSession(Setup setup, ApplicationFactory makeApplication);
    // Stops the scenes while the application still exists, then the application, then the
    // services it used.
    ~PhoneSession();
    PhoneSession(const PhoneSession&) = delete;
    PhoneSession& operator=(const PhoneSession&) = delete;

    void surfaceCreated(int widthPixels, int heightPixels);
    enum class FrameResult { Ended = 0, Drew = 1, Unchanged = 2 };
    FrameResult frame();
    void touches(Phase phase, const std::vector<PixelTouch>& touches);
    void backKey();
    void pause();
    void resume();

    bool started() const { return director_ != nullptr; }
    bool paused() const { return paused_; }
    // Once started: what a host's dump reads.
    engine::Director& director() { return *director_; }
    engine::SettingsStore& store() { return *store_; }

private:
    void start(engine::Size surface);
    // Whether there is a running program to take the call; says so in the log when not.
    bool reachable(const char* what) const;
    void draw();
    double nextStep();
    engine::Point toPoints(const PixelTouch& touch) const;
    void cancelTouches();

    Setup setup_;
    ApplicationFactory makeApplication_;
    engine::Size surface_;
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<engine::Director> director_;
    std::unique_ptr<InstalledServices> services_;
    std::unique_ptr<engine::Application> application_;
    std::unique_ptr<engine::GlCanvas> canvas_;
    EglSurfaceDamage surfaceDamage_;
    bool ended_ = false;
    bool paused_ = false;
    std::optional<std::int64_t> lastFrameMs_;
    // The touches down now and where they were last, to cancel them when the activity pauses.
    std::map<int, engine::Point> down_;
};

} // namespace hosts

#pragma once

#include "engine/render/GlCanvas.h"
#include "hosts/desktop/BackgroundTracker.h"
#include "hosts/desktop/DispatcherTouchSink.h"
#include "hosts/desktop/FramePacer.h"
#include "hosts/desktop/SdlTouchInput.h"
#include "hosts/common/SurfaceDamage.h"

#include <SDL.h>

#include <memory>

namespace engine {
class Application;
class Director;
} // namespace engine

namespace hosts {

class DesktopWindow;

// The desktop's main loop, until the window is closed or the Director ends.
//
// Each turn: unless the program is in the background, the wait until the next frame is due (on
// X11 and Wayland an event ends it), the waiting window events (touches, keys, the wheel,
// background and foreground), then one frame: mainLoop, the window's title from the
// application, then draw and show only when the Director's redraw mark says the picture
// changed (a resize, an expose, a restore and any input set it too).
// When the window's surface (EGL or GLX) tells its back buffer's age or keeps its picture, a
// frame draws only where it changed (GlCanvas::beginPartialFrame), a frame that changes no
// pixel is not shown, and a window that lost what it showed (an expose, a resize, a restore,
// the foreground) gets a whole picture; other windows get whole frames.
// At rest frames come further apart (FrameSpacing): where an event ends the wait, not before
// the Director next has something to do (Director::secondsUntilDue); elsewhere, after two
// frames that changed nothing, three intervals apart until one changes the picture again.
// In the background no frame runs, as on a phone whose activity is paused; the loop only waits
// for the window to come back. Leaving the loop while in the foreground first sends the
// application to the background, so that closing the window saves the game as leaving the app
// on a phone does.
class DesktopLoop {
public:
    DesktopLoop(DesktopWindow& window, engine::Director& director, engine::Application& app);

    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void resized();
    void apply(BackgroundTracker::Change change);
    // Until the next frame is due, further apart at rest; the seconds since the last one.
    double waitForFrame();
    void frame(double dt);
    void draw();
    // Draws the frame straight into the window's back buffer, whose age its surface knows.
    void drawIntoWindow(engine::Size drawable);

    DesktopWindow& window_;
    engine::Director& director_;
    engine::Application& app_;
    DispatcherTouchSink touches_;
    SdlTouchInput input_;
    BackgroundTracker background_;
    FramePacer pacer_;
    // Made once the window's context is current, which its GL objects belong to.
    std::unique_ptr<engine::GlCanvas> canvas_;
    std::unique_ptr<SurfaceDamage> surface_;
    // The window's back buffer holds no picture of ours, whatever its age says.
    bool windowStale_ = true;
    bool closed_ = false;
    // Frames in a row whose picture did not change.
    int unchangedFrames_ = 0;
};

} // namespace hosts

#include "hosts/desktop/DesktopLoop.h"

#include "engine/host/Application.h"
#include "engine/scene/Director.h"
#include "hosts/common/Letterbox.h"
#include "hosts/common/PictureDensity.h"
#include "hosts/desktop/DesktopWindow.h"
#include "hosts/desktop/FrameSpacing.h"
#include "hosts/desktop/SdlEventWait.h"
#include "hosts/desktop/SdlKeyInput.h"
#include "hosts/desktop/WindowSurfaceDamage.h"

namespace hosts {

namespace {
// How long the loop sleeps in the background before looking at the window again.
constexpr int kBackgroundWaitMs = 100;
} // namespace

DesktopLoop::DesktopLoop(DesktopWindow& window, engine::Director& director,
                         engine::Application& app)
    : window_(window), director_(director), app_(app), touches_(director.touchDispatcher()),
      input_(director.winSize()) {
    input_.setWindowSize(window.windowSize());
    window.makeCurrent();
    canvas_ = std::make_unique<engine::GlCanvas>();
    surface_ = windowSurfaceDamage();
    FramePacer::Timing timing = FramePacer::realTime();
    timing.waitForEventUntil = sdlEventWait();
    pacer_ = FramePacer(std::move(timing));
}

void DesktopLoop::run() {
    while (!closed_ && !director_.hasEnded()) {
        // The wait for the frame comes before the events, so that those which ended it count
        // in the frame.
        const bool paced = !background_.inBackground();
        const double dt = paced ? waitForFrame() : 0;
        SDL_Event event;
        if (!paced && SDL_WaitEventTimeout(&event, kBackgroundWaitMs)) {
            handle(event);
        }
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        input_.flush(touches_);
        if (!closed_ && !background_.inBackground()) {
            frame(paced ? dt : waitForFrame());
        }
    }
    if (!background_.inBackground()) {
        app_.applicationDidEnterBackground();
    }
}

void DesktopLoop::handle(const SDL_Event& event) {
    WindowRequest request = WindowRequest::None;
    // Keys and the right button first: the touch input takes every mouse button's event.
    if (handleKeyEvent(event, director_, input_, &request)) {
        director_.setNeedsRedraw();
        if (request == WindowRequest::Close) {
            closed_ = true;
        } else if (request == WindowRequest::ToggleFullScreen) {
            window_.toggleFullScreen();
        }
        return;
    }
    if (input_.handle(event, touches_)) {
        director_.setNeedsRedraw();
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    default:
        break;
    }
}

void DesktopLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        apply(background_.minimised());
        break;
    case SDL_WINDOWEVENT_RESTORED:
        windowStale_ = true;
        director_.setNeedsRedraw();
        apply(background_.restored());
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        apply(background_.focusLost());
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        apply(background_.focusGained());
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resized();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // A window uncovered while the program is in the background still shows its picture;
        // in the foreground the next frame draws it.
        windowStale_ = true;
        if (background_.inBackground()) {
            draw();
        } else {
            director_.setNeedsRedraw();
        }
        break;
    default:
        break;
    }
}

// The game is laid out again for the window's new shape: a point stays a window point, so
// nothing is stretched and no bars are left over. Touches under way end first, since the
// places they began at are gone.
void DesktopLoop::resized() {
    engine::Size size = window_.windowSize();
    input_.cancelAll(touches_);
    input_.setWindowSize(size);
    input_.setPictureSize(size);
    resizeWindow(director_, size, window_.drawableSize());
    windowStale_ = true;
    director_.setNeedsRedraw();
}

void DesktopLoop::apply(BackgroundTracker::Change change) {
    if (change == BackgroundTracker::Change::ToBackground) {
        input_.cancelAll(touches_);
        app_.applicationDidEnterBackground();
    } else if (change == BackgroundTracker::Change::ToForeground) {
        pacer_.restart();
        windowStale_ = true;
        director_.setNeedsRedraw();
        app_.applicationWillEnterForeground();
    }
}

double DesktopLoop::waitForFrame() {
    const double interval = director_.animationInterval();
    // A loop that polls for events does not sleep past a frame's due time: no need to ask it.
    const bool waits = pacer_.waitsForEvents();
    const double due = waits ? director_.secondsUntilDue() : 0;
    const int spacing = frameSpacing({interval, due, unchangedFrames_, waits});
    return pacer_.waitForNextFrame(interval, spacing);
}

void DesktopLoop::frame(double dt) {
    bool changed = director_.mainLoop(dt);
    unchangedFrames_ = changed ? 0 : unchangedFrames_ + 1;
    if (director_.hasEnded()) {
        return;
    }
    std::string title = app_.windowTitle();
    if (!title.empty()) {
        window_.setTitle(title);
    }
    // With nothing new the window keeps the picture it shows: no drawing and no swap.
    if (changed) {
        draw();
    }
}

void DesktopLoop::draw() {
    engine::Size drawable = window_.drawableSize();
    window_.makeCurrent();
    if (surface_->knowsAge()) {
        drawIntoWindow(drawable);
        return;
    }
    // Only the canvas scales to the window: sprites' sizes in points come from their textures'
    // densities, and do not change with the window.
    Letterbox box = Letterbox::fit(director_.winSize(), drawable);
    canvas_->beginFrame(director_.winSize(), box.scale, box.bottomLeft(drawable));
    director_.drawScene(*canvas_);
    canvas_->endFrame();
    window_.swapBuffers();
}

// The back buffer's age says which frame it still shows; a frame the window already shows is
// neither drawn nor swapped. A whole frame shows the whole drawable, the bars beside the
// picture too.
void DesktopLoop::drawIntoWindow(engine::Size drawable) {
    const int age = windowStale_ ? 0 : surface_->bufferAge();
    Letterbox box = Letterbox::fit(director_.winSize(), drawable);
    canvas_->beginPartialFrame(director_.winSize(), box.scale, box.bottomLeft(drawable),
                               {0, 0, 0, 255}, age);
    director_.drawScene(*canvas_);
    if (canvas_->repeatsLastFrame()) {
        canvas_->dropFrame();
        return;
    }
    surface_->setDamage(canvas_->damage());
    canvas_->endFrame();
    const bool shown = canvas_->lastFrameWasWhole()
                           ? surface_->present({{0, 0, static_cast<int>(drawable.width),
                                                 static_cast<int>(drawable.height)}})
                           : surface_->present(canvas_->lastDamage());
    if (!shown) {
        window_.swapBuffers();
    }
    windowStale_ = false;
}

} // namespace hosts

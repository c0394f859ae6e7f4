#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/KeyPress.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderClient.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Layer;

// Runs the scene stack. One Director exists at a time; it is reached through current().
//
// A frame (mainLoop):
//   1. unless paused, timers and actions of running nodes advance by dt;
//   2. a scene change asked for since the last frame takes effect (exit of the old scene,
//      enter of the new one): so a replace asked for during a frame happens at its boundary;
//   3. the caller draws the running scene (drawScene) if it wants a picture.
// Touches and the back key are dispatched between frames, paused or not.
//
// The redraw mark: every change that can alter the picture of the running scene sets it (a
// running node's drawn properties, its children and their order, a scene change, the back
// key, a lost GL context, and what the hosts add: input, resize, expose); drawScene clears it.
// So while it is clear the last picture drawn is still right and a host need neither draw nor
// show one. Timers and actions still run every frame; they mark only through what they change.
class Director final : public RenderClient {
public:
    explicit Director(Size windowSizeInPoints);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static Director* current();

    Size winSize() const { return winSize_; }
    // The window has a new size in points: every scene of the stack, the covered ones too, is
    // told (Node::windowResized) so that it lays itself out again. Nothing happens for the
    // size it already has; a size without area is refused (and logged).
    void resize(Size windowSizeInPoints);
    // Every scene of the stack lays itself out again at the size it has: for pictures that
    // changed (another resource pack) while the window kept its size.
    void layOutAgain();
    // Framebuffer pixels per window point, as the host draws them: text labels are drawn at
    // it. Sprites take their pixels per point from their texture's density instead.
    float contentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float pixelsPerPoint) { contentScale_ = pixelsPerPoint; }

    // Starts the first scene at once; with a scene already running it is a replace.
    void runWithScene(RefPtr<Scene> scene);
    // Each of these is applied at the next frame boundary. Popping the last scene ends.
    void replaceScene(RefPtr<Scene> scene);
    void pushScene(RefPtr<Scene> scene);
    void popScene();
    // Ends the program: the scene stack empties at the next frame boundary.
    void end();
    bool hasEnded() const { return ended_; }
    Scene* runningScene() const;

    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // Seconds between frames, as the hosts pace them.
    void setAnimationInterval(double seconds) {
        interval_ = seconds;
        scheduler_.setFrameInterval(seconds);
    }
    double animationInterval() const { return interval_; }

    // Drops what caches hold and nothing uses; caches register here, each under its own key,
    // so registering again replaces rather than adds.
    void purgeCachedData() override;
    void addPurgeHandler(const std::string& key, std::function<void()> handler) override;

    // One frame; true when the picture changed since the last drawScene (the redraw mark).
    bool mainLoop(double dt);
    // Seconds until a frame next has something to do unless input comes: 0 with a scene
    // change waiting, infinite while paused, else the scheduler's (Scheduler::secondsUntilDue).
    // A host that wakes on input may sleep that long; one that polls for input should not.
    double secondsUntilDue() const;
    // Draws the running scene and clears the redraw mark.
    void drawScene(Canvas& canvas) const;
    bool needsRedraw() const { return needsRedraw_; }
    void setNeedsRedraw() { needsRedraw_ = true; }
    void pictureChanged() override { needsRedraw_ = true; }
    // Sets the mark of the current Director, if there is one.
    static void markRedraw() {
        if (Director* director = current()) {
            director->needsRedraw_ = true;
        }
    }
    std::int64_t frameCount() const { return frames_; }

    Scheduler& scheduler() { return scheduler_; }
    TouchDispatcher& touchDispatcher() { return touches_; }
    // The back key: offered to the running scene's layers that enabled it.
    // The topmost-drawn enabled layer takes it, and only that one.
    void backKey();
    // A computer's keys, wheel and secondary button (see Layer::setKeysEnabled); false when no
    // layer took the event. Escape and Backspace that no layer takes go on as the back key.
    bool keyPressed(const KeyPress& press);
    bool wheelScrolled(Point at, float steps);
    bool secondaryClick(Point at);

private:
    enum class Change { Replace, Push, Pop, End };
    struct Request {
        Change change;
        RefPtr<Scene> scene;
    };
    // Offers an event to the key-enabled layers of the running scene until one takes it.
    bool offerToKeyLayers(const std::function<bool(Layer&)>& offer);
    void applyPendingScene();
    void tellScenesResized(Size previous);
    void apply(const Request& request);
    void enterTop();
    void exitTop();

    Size winSize_;
    float contentScale_ = 1;
    double interval_ = 1.0 / 60;
    bool paused_ = false;
    bool ended_ = false;
    // Nothing has been drawn yet. Mutable: drawing changes what has been shown, not the scene.
    mutable bool needsRedraw_ = true;
    std::int64_t frames_ = 0;
    std::vector<RefPtr<Scene>> stack_;
    Scheduler scheduler_;
    TouchDispatcher touches_;
    std::map<std::string, std::function<void()>> purgeHandlers_;
    // Changes asked for since the last frame boundary, applied there in the order asked.
    std::vector<Request> pending_;
};

} // namespace engine

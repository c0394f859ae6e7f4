/*
 * Turns the host's calls into steps of one running game. The first usable surface builds
 * everything through start(); later ones refit the window and rebuild what the lost GL context
 * held. The other calls pass through reachable(), which turns them away before the start and after
 * the end. frame() advances the director and draws only when it reports a change. Drawing and
 * touch conversion both fit the same letterbox from surface_, so a touch lands on what is seen
 * there.
 */
#include "hosts/jni/PhoneSession.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/time/Clock.h"
#include "hosts/common/DataDirectory.h"
#include "hosts/common/Letterbox.h"
#include "hosts/common/PictureDensity.h"

#include <algorithm>
#include <utility>

namespace hosts {

namespace {
// The longest step one frame may take: after a stall the game goes on rather than jumps.
constexpr double kMaxStepSeconds = 0.25;
} // namespace

PhoneSession::PhoneSession(Setup setup, ApplicationFactory makeApplication)
    : setup_(std::move(setup)), makeApplication_(std::move(makeApplication)) {}

// store_ is not reset here: as a member it is destroyed after this body, so it outlives the
// services that hold its pointer.
PhoneSession::~PhoneSession() {
    canvas_.reset();
    director_.reset();
    application_.reset();
    services_.reset();
}

void PhoneSession::surfaceCreated(int widthPixels, int heightPixels) {
    // Returns before surface_ is touched, so a refused size leaves a running session as it was.
    if (widthPixels <= 0 || heightPixels <= 0) {
        engine::Log::error("surface of ", widthPixels, " x ", heightPixels,
                           " pixels refused: nothing can be drawn on it");
        return;
    }
    surface_ = {static_cast<float>(widthPixels), static_cast<float>(heightPixels)};
    if (started()) {
        resizeWindow(*director_, surface_, surface_);
        engine::TextureCache::shared().reloadAll();
        canvas_->recreateGlObjects();
        // Taken again because the old one described the surface of the context that is gone.
        surfaceDamage_ = EglSurfaceDamage::current();
        director_->setNeedsRedraw();
        return;
    }
    start(surface_);
    surfaceDamage_ = EglSurfaceDamage::current();
}

void PhoneSession::start(engine::Size surface) {
    std::string error;
    store_ = openSettingsIn(setup_.dataDir, &error);
    if (!error.empty()) {
        engine::Log::error(error, "; records and settings will not be kept");
    }
    // From here started() is true, even if the launch below fails; ended_ is what then keeps calls
    // out.
    director_ = std::make_unique<engine::Director>(surface);
    fitPicturesTo(*director_, surface);
    services_ = std::make_unique<InstalledServices>(
        InstalledServices::Parts{store_.get(), setup_.audio, setup_.host, setup_.resources});
    canvas_ = std::make_unique<engine::GlCanvas>();
    application_ = makeApplication_();
    // A missing application and a failed launch end the same way: the next frame() answers Ended.
    if (!application_ || !application_->applicationDidFinishLaunching()) {
        engine::Log::error("the program did not start");
        ended_ = true;
    }
}

bool PhoneSession::reachable(const char* what) const {
    if (!started() || ended_) {
        engine::Log::debug(what,
                           started() ? " after the program ended" : " before the first surface",
                           ": ignored");
        return false;
    }
    return true;
}

PhoneSession::FrameResult PhoneSession::frame() {
    if (!reachable("frame")) {
        // Before the first surface the host is told to keep its picture, not that the program is
        // over.
        return ended_ ? FrameResult::Ended : FrameResult::Unchanged;
    }
    bool changed = director_->mainLoop(nextStep());
    if (director_->hasEnded()) {
        ended_ = true;
        // Runs once, since later frames stop at the check above.
        store_->flush();
        return FrameResult::Ended;
    }
    if (!changed) {
        return FrameResult::Unchanged;
    }
    draw();
    return FrameResult::Drew;
}

double PhoneSession::nextStep() {
    std::int64_t now = engine::Clock::current().monotonicMs();
    double step = director_->animationInterval();
    if (lastFrameMs_) {
        // 16 ms since the last frame gives 0.016 s, and a 3 s stall gives 0.25 s. A negative
        // difference gives 0, so the game never steps backwards.
        step = std::clamp(static_cast<double>(now - *lastFrameMs_) / 1000.0, 0.0, kMaxStepSeconds);
    }
    lastFrameMs_ = now;
    return step;
}

// Only what changed since the frame the back buffer holds, when the surface knows its age;
// the driver is told where before anything is drawn. The host swaps after every picture, so
// even a frame that changes nothing is ended, for the buffers' ages to count it.
void PhoneSession::draw() {
    Letterbox box = Letterbox::fit(director_->winSize(), surface_);
    canvas_->beginPartialFrame(director_->winSize(), box.scale, box.bottomLeft(surface_),
                               {0, 0, 0, 255}, surfaceDamage_.bufferAge());
    director_->drawScene(*canvas_);
    // The damage is known once the scene has gone to the canvas, and must reach the driver before
    // endFrame().
    surfaceDamage_.setDamage(canvas_->damage());
    canvas_->endFrame();
}

engine::Point PhoneSession::toPoints(const PixelTouch& touch) const {
    engine::Size points = director_->winSize();
    return Letterbox::fit(points, surface_).toPoints(touch.x, touch.y, points);
}

void PhoneSession::touches(Phase phase, const std::vector<PixelTouch>& touches) {
    if (!reachable("touch event")) {
        return;
    }
    // One phone event is one dispatcher event, with every finger it carries; any touch earns a
    // picture, as on the desktop.
    director_->setNeedsRedraw();
    engine::TouchPoints points;
    for (const PixelTouch& touch : touches) {
        engine::Point at = toPoints(touch);
        points.push_back({touch.id, at});
        // Keeps the last place of each finger still down. An ended or cancelled one is forgotten,
        // so a later pause does not cancel it again.
        if (phase == Phase::Began || phase == Phase::Moved) {
            down_[touch.id] = at;
        } else {
            down_.erase(touch.id);
        }
    }
    engine::TouchDispatcher& dispatcher = director_->touchDispatcher();
    switch (phase) {
    case Phase::Began:
        dispatcher.touchesBegan(points);
        break;
    case Phase::Moved:
        dispatcher.touchesMoved(points);
        break;
    case Phase::Ended:
        dispatcher.touchesEnded(points);
        break;
    case Phase::Cancelled:
        dispatcher.touchesCancelled(points);
        break;
    }
}

void PhoneSession::cancelTouches() {
    // Empties the record first, so the loop walks its own copy and no touch is cancelled twice.
    std::map<int, engine::Point> down = std::exchange(down_, {});
    for (const auto& [id, at] : down) {
        director_->touchDispatcher().touchCancelled(id, at);
    }
}

void PhoneSession::backKey() {
    if (reachable("back key")) {
        director_->backKey();
    }
}

void PhoneSession::pause() {
    // A second pause without a resume between does nothing, so the application is told once.
    if (!reachable("pause") || paused_) {
        return;
    }
    paused_ = true;
    cancelTouches();
    application_->applicationDidEnterBackground();
    // Comes last so that settings changed while the application goes to the background are written
    // too.
    store_->flush();
}

void PhoneSession::resume() {
    if (!reachable("resume") || !paused_) {
        return;
    }
    paused_ = false;
    // Forgets the time spent away: the next frame steps one animation interval instead of the
    // longest step allowed.
    lastFrameMs_.reset();
    application_->applicationWillEnterForeground();
    // The surface may show anything after the activity comes back.
    director_->setNeedsRedraw();
}

} // namespace hosts

/*
 * Holds the scenes in stack_, whose top one runs, and moves them on frame by frame. Scene changes
 * are queued in pending_ and applied by mainLoop after the scheduler has advanced the nodes; a
 * scene given to an idle Director starts at once instead. Scene changes, resizes and the back key
 * set needsRedraw_, which mainLoop returns and drawScene clears. Keys, wheel and clicks go to
 * layers of the running scene, from a list gathered before the first layer is asked.
 */
#include "engine/scene/Director.h"

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Layer.h"

#include <cassert>
#include <limits>

namespace engine {

namespace {
Director* currentDirector = nullptr;

// The layers below `node` (and `node` itself) that `wanted` picks, topmost-drawn first: the
// reverse of the drawing order.
void layersTopmostFirst(Node* node, bool (*wanted)(const Layer&), std::vector<RefPtr<Layer>>& out) {
    // Relies on children being sorted by z, as Node keeps them, and mirrors Node::visit. Children
    // with z -1, 0 and 2 are drawn as -1, node, 0, 2, so they are listed as 2, 0, node, -1.
    const auto& children = node->children();
    auto it = children.rbegin();
    for (; it != children.rend() && (*it)->zOrder() >= 0; ++it) {
        layersTopmostFirst(it->get(), wanted, out);
    }
    auto* layer = dynamic_cast<Layer*>(node);
    if (layer && layer->isRunning() && wanted(*layer)) {
        out.emplace_back(layer);
    }
    for (; it != children.rend(); ++it) {
        layersTopmostFirst(it->get(), wanted, out);
    }
}

bool takesBackKey(const Layer& layer) {
    return layer.isBackKeyEnabled();
}

bool takesKeys(const Layer& layer) {
    return layer.isKeysEnabled();
}
} // namespace

Director::Director(Size windowSizeInPoints) : winSize_(windowSizeInPoints) {
    assert(currentDirector == nullptr);
    currentDirector = this;
    install(this);
}

Director::~Director() {
    // Scenes still waiting are dropped without being entered. The running scene then exits and the
    // stack is released while currentDirector is still set, because layers look it up to leave the
    // touch dispatcher, both on exit and on destruction.
    pending_.clear();
    if (!stack_.empty()) {
        exitTop();
    }
    stack_.clear();
    touches_.removeAll();
    if (currentDirector == this) {
        currentDirector = nullptr;
        install(nullptr);
    }
}

Director* Director::current() {
    return currentDirector;
}

void Director::resize(Size windowSizeInPoints) {
    // Written as a negated "large enough" test so that NaN, which fails every comparison, is
    // refused too.
    if (!(windowSizeInPoints.width >= 1 && windowSizeInPoints.height >= 1)) {
        Log::warning("a window of ", windowSizeInPoints.width, " x ", windowSizeInPoints.height,
                     " points has no room to draw in; keeping ", winSize_.width, " x ",
                     winSize_.height);
        return;
    }
    if (windowSizeInPoints == winSize_) {
        return;
    }
    // The new size is stored before the scenes are told: Layer::fitToWindow compares its own size
    // with `previous` and then reads winSize(). From 480 x 320 to 960 x 640, a layer of 480 x 320
    // matches and grows, while one of 100 x 100 stays.
    Size previous = winSize_;
    winSize_ = windowSizeInPoints;
    tellScenesResized(previous);
}

void Director::layOutAgain() {
    tellScenesResized(winSize_);
}

void Director::tellScenesResized(Size previous) {
    needsRedraw_ = true;
    // Scenes asked for but not yet shown were built for the old size too.
    std::vector<RefPtr<Scene>> scenes = stack_;
    for (const Request& request : pending_) {
        if (request.scene) {
            scenes.push_back(request.scene);
        }
    }
    // Runs on a separate list, so a scene that asks for another change while laying itself out may
    // grow pending_ without upsetting the loop.
    for (const RefPtr<Scene>& scene : scenes) {
        scene->windowResized(previous);
    }
}

Scene* Director::runningScene() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

void Director::runWithScene(RefPtr<Scene> scene) {
    if (!scene) {
        return;
    }
    // A waiting request counts as well: starting at once would let this scene overtake changes
    // asked for earlier.
    if (!stack_.empty() || !pending_.empty()) {
        replaceScene(std::move(scene));
        return;
    }
    // Lets a Director that has ended run again; while the flag is set, apply() ignores every
    // request.
    ended_ = false;
    stack_.push_back(std::move(scene));
    enterTop();
    needsRedraw_ = true;
}

void Director::replaceScene(RefPtr<Scene> scene) {
    // Null is dropped here because apply() puts the scene on the stack unchecked and enterTop
    // dereferences it.
    if (scene) {
        pending_.push_back({Change::Replace, std::move(scene)});
    }
}

void Director::pushScene(RefPtr<Scene> scene) {
    if (scene) {
        pending_.push_back({Change::Push, std::move(scene)});
    }
}

void Director::popScene() {
    pending_.push_back({Change::Pop, nullptr});
}

void Director::end() {
    pending_.push_back({Change::End, nullptr});
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::purgeCachedData() {
    // Called from a copy, so a handler that registers again under its own key does not destroy the
    // function being executed.
    std::map<std::string, std::function<void()>> handlers = purgeHandlers_;
    for (const auto& [key, handler] : handlers) {
        handler();
    }
}

void Director::addPurgeHandler(const std::string& key, std::function<void()> handler) {
    if (handler) {
        purgeHandlers_[key] = std::move(handler);
    }
}

bool Director::mainLoop(double dt) {
    // The scheduler goes first, so a scene change asked for by a timer takes effect in this same
    // call. Pausing holds back only the scheduler; scene changes still go through.
    if (!paused_) {
        scheduler_.update(dt);
    }
    applyPendingScene();
    ++frames_;
    return needsRedraw_;
}

double Director::secondsUntilDue() const {
    // Tested before the pause, since mainLoop applies scene changes even while paused.
    if (!pending_.empty()) {
        return 0;
    }
    if (paused_) {
        return std::numeric_limits<double>::infinity();
    }
    return scheduler_.secondsUntilDue();
}

void Director::applyPendingScene() {
    // Requests made while these are applied (an onEnter asking for another scene) wait for
    // the next boundary.
    std::vector<Request> requests;
    requests.swap(pending_);
    for (const Request& request : requests) {
        apply(request);
        needsRedraw_ = true;
    }
}

void Director::apply(const Request& request) {
    // Drops what follows an end in the same batch. With one scene on the stack, popScene() then
    // replaceScene(x) ends, and x is never entered.
    if (ended_) {
        return;
    }
    switch (request.change) {
    case Change::Replace:
        // Only the top gives way: with A and B on the stack, replacing by C leaves A and C.
        if (!stack_.empty()) {
            exitTop();
            stack_.pop_back();
        }
        stack_.push_back(request.scene);
        enterTop();
        break;
    case Change::Push:
        if (!stack_.empty()) {
            exitTop();
        }
        stack_.push_back(request.scene);
        enterTop();
        break;
    case Change::Pop:
        if (stack_.size() <= 1) {
            apply({Change::End, nullptr});
            break;
        }
        // Exits before popping, because exitTop works on the back of the stack; the scene
        // uncovered by the pop then enters again.
        exitTop();
        stack_.pop_back();
        enterTop();
        break;
    case Change::End:
        if (!stack_.empty()) {
            exitTop();
        }
        // Covered scenes need no onExit here: each one left when the next was pushed over it.
        stack_.clear();
        ended_ = true;
        break;
    }
}

void Director::enterTop() {
    // The stack must not be empty, here and in exitTop. The running test keeps a scene from being
    // entered twice.
    RefPtr<Scene> scene = stack_.back();
    if (!scene->isRunning()) {
        scene->onEnter();
    }
}

void Director::exitTop() {
    RefPtr<Scene> scene = stack_.back();
    if (scene->isRunning()) {
        scene->onExit();
    }
}

void Director::drawScene(Canvas& canvas) const {
    // Cleared before the visit, so that a change marked while drawing survives to the next frame.
    needsRedraw_ = false;
    if (Scene* scene = runningScene()) {
        scene->visit(canvas, Affine{});
    }
}

void Director::backKey() {
    needsRedraw_ = true;
    RefPtr<Scene> scene(runningScene());
    if (!scene) {
        return;
    }
    std::vector<RefPtr<Layer>> layers;
    layersTopmostFirst(scene.get(), takesBackKey, layers);
    // backKeyPressed returns nothing, so the first layer cannot decline in favour of one below.
    // The list holds a reference to it during the call.
    if (!layers.empty()) {
        layers.front()->backKeyPressed();
    }
}

// On a stable list, each layer kept alive while it is asked: a layer may replace the scene or
// remove itself when it takes the event.
bool Director::offerToKeyLayers(const std::function<bool(Layer&)>& offer) {
    RefPtr<Scene> scene(runningScene());
    if (!scene) {
        return false;
    }
    std::vector<RefPtr<Layer>> layers;
    layersTopmostFirst(scene.get(), takesKeys, layers);
    for (const RefPtr<Layer>& layer : layers) {
        // Running is tested again because a layer asked earlier may have declined the event and
        // yet removed this one.
        if (layer->isRunning() && offer(*layer)) {
            return true;
        }
    }
    return false;
}

bool Director::keyPressed(const KeyPress& press) {
    if (offerToKeyLayers([&](Layer& layer) { return layer.keyPressed(press); })) {
        return true;
    }
    // With command held, neither key counts as the back key. Otherwise the result is true even if
    // no layer has enabled the back key, since backKey() does not report whether one took it.
    if (!press.command && (press.key == Key::Escape || press.key == Key::Backspace)) {
        backKey();
        return true;
    }
    return false;
}

bool Director::wheelScrolled(Point at, float steps) {
    return offerToKeyLayers([&](Layer& layer) { return layer.wheelScrolled(at, steps); });
}

bool Director::secondaryClick(Point at) {
    return offerToKeyLayers([&](Layer& layer) { return layer.secondaryClicked(at); });
}

} // namespace engine

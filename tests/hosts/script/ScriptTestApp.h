#pragma once

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <sstream>
#include <string>
#include <vector>

namespace hosts::testing {

// A touch as the logs write it: "x,y" for finger 0, "N:x,y" for finger N.
inline std::string touchText(const engine::Touch& touch) {
    std::ostringstream text;
    if (touch.id != 0) {
        text << touch.id << ':';
    }
    text << touch.location.x << ',' << touch.location.y;
    return text.str();
}

inline std::string atFrame() {
    return " @" + std::to_string(engine::Director::current()->frameCount());
}

// Writes down every touch set and back key it gets, one line each with the frame it came in:
// "move 1,2 3:4,5 @7" for a set of finger 0 and finger 3.
class TouchLogLayer : public engine::Layer {
public:
    TouchLogLayer() {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    void touchesBegan(const engine::TouchSet& touches) override { note("down", touches); }
    void touchesMoved(const engine::TouchSet& touches) override { note("move", touches); }
    void touchesEnded(const engine::TouchSet& touches) override { note("up", touches); }
    void touchesCancelled(const engine::TouchSet& touches) override { note("cancel", touches); }
    void backKeyPressed() override {
        note("back");
        if (endOnBack) {
            engine::Director::current()->end();
        }
    }

    void note(const std::string& what) { events.push_back(what + atFrame()); }
    void note(const std::string& what, const engine::TouchSet& touches) {
        std::string line = what;
        for (const engine::Touch* touch : touches) {
            line += ' ' + touchText(*touch);
        }
        events.push_back(line + atFrame());
    }

    std::vector<std::string> events;
    bool endOnBack = false;
};

// Takes each touch alone, without hiding it from the set handlers, and writes it into the
// touch log: "one down 3:4,5 @7".
class SingleTouchLayer : public engine::Layer {
public:
    explicit SingleTouchLayer(std::vector<std::string>& events) : events_(events) {
        setTouchEnabled(true);
    }
    void registerWithTouchDispatcher() override {
        engine::Director::current()->touchDispatcher().addTargeted(this, this, -1, false);
    }
    bool touchBegan(engine::Touch& touch) override {
        note("down", touch);
        return true;
    }
    void touchMoved(engine::Touch& touch) override { note("move", touch); }
    void touchEnded(engine::Touch& touch) override { note("up", touch); }
    void touchCancelled(engine::Touch& touch) override { note("cancel", touch); }

private:
    void note(const std::string& what, const engine::Touch& touch) {
        events_.push_back("one " + what + ' ' + touchText(touch) + atFrame());
    }
    std::vector<std::string>& events_;
};

// A tiny program: a red band over the lower half of the window, the touch logs on top, and a
// band that counts its frames with a timer and moves right with an action; on launch one
// effect and one host call, to the class it was built for.
class ScriptTestApp : public engine::Application {
public:
    static constexpr const char* kClassPath = "org/example/Host";

    explicit ScriptTestApp(std::string classPath = kClassPath) : classPath_(std::move(classPath)) {}

    bool applicationDidFinishLaunching() override {
        engine::Director& director = *engine::Director::current();
        engine::Size size = director.winSize();
        auto scene = engine::makeRef<engine::Scene>();
        auto band = engine::makeRef<engine::ColourLayer>(engine::Colour4{255, 0, 0, 255},
                                                         engine::Size{size.width, size.height / 2});
        band->schedule("count", [this](float) { ++bandFrames; });
        band->runAction(engine::moveBy(100, {6000, 0}));
        this->band = band.get();
        scene->addChild(band);
        log = engine::makeRef<TouchLogLayer>();
        scene->addChild(log);
        scene->addChild(engine::makeRef<SingleTouchLayer>(log->events));
        director.runWithScene(scene);
        engine::AudioEngine::current().playEffect("/anywhere/sfx/launch.ogg");
        engine::Host::current()->callStaticVoid(classPath_, "setAdmobTop");
        return true;
    }
    void applicationDidEnterBackground() override { lifecycle.push_back("background"); }
    void applicationWillEnterForeground() override { lifecycle.push_back("foreground"); }

    engine::RefPtr<TouchLogLayer> log;
    engine::Node* band = nullptr;
    int bandFrames = 0;
    std::vector<std::string> lifecycle;

private:
    std::string classPath_;
};

} // namespace hosts::testing

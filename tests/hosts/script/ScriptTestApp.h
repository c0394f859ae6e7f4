#pragma once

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

// Writes down every touch and back key it gets, with the frame it came in.
class TouchLogLayer : public engine::Layer {
public:
    TouchLogLayer() {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    void touchesBegan(const engine::TouchSet& touches) override { note("down", touches); }
    void touchesMoved(const engine::TouchSet& touches) override { note("move", touches); }
    void touchesEnded(const engine::TouchSet& touches) override { note("up", touches); }
    void backKeyPressed() override {
        note("back");
        if (endOnBack) {
            engine::Director::current()->end();
        }
    }

    void note(const std::string& what) {
        std::ostringstream line;
        line << what << " @" << engine::Director::current()->frameCount();
        events.push_back(line.str());
    }
    void note(const std::string& what, const engine::TouchSet& touches) {
        for (const engine::Touch* touch : touches) {
            std::ostringstream line;
            line << what << ' ' << touch->location.x << ',' << touch->location.y << " @"
                 << engine::Director::current()->frameCount();
            events.push_back(line.str());
        }
    }

    std::vector<std::string> events;
    bool endOnBack = false;
};

// A tiny program: a red band over the lower half of the window, the touch log on top; on
// launch one effect and one host call.
class ScriptTestApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director& director = *engine::Director::current();
        engine::Size size = director.winSize();
        auto scene = engine::makeRef<engine::Scene>();
        scene->addChild(engine::makeRef<engine::ColourLayer>(
            engine::Colour4{255, 0, 0, 255}, engine::Size{size.width, size.height / 2}));
        log = engine::makeRef<TouchLogLayer>();
        scene->addChild(log);
        director.runWithScene(scene);
        engine::AudioEngine::current().playEffect("/anywhere/sfx/launch.ogg");
        engine::Host::current()->callStaticVoid("org/example/Host", "setAdmobTop");
        return true;
    }
    void applicationDidEnterBackground() override { lifecycle.push_back("background"); }
    void applicationWillEnterForeground() override { lifecycle.push_back("foreground"); }

    engine::RefPtr<TouchLogLayer> log;
    std::vector<std::string> lifecycle;
};

} // namespace hosts::testing

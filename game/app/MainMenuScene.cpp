#include "game/app/MainMenuScene.h"

#include "engine/scene/ColourLayer.h"
#include "engine/scene/Director.h"

engine::RefPtr<engine::Scene> mainMenuScene() {
    engine::Size window = engine::Director::current()->winSize();
    auto scene = engine::makeRef<engine::Scene>();
    scene->addChild(engine::makeRef<engine::ColourLayer>(engine::Colour4{20, 90, 40, 255}, window));
    return scene;
}

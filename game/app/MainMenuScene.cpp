#include "game/app/MainMenuScene.h"

#include "engine/scene/ColourLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/TextLabel.h"

engine::RefPtr<engine::Scene> mainMenuScene() {
    engine::Size window = engine::Director::current()->winSize();
    auto scene = engine::makeRef<engine::Scene>();
    auto felt = engine::makeRef<engine::ColourLayer>(engine::Colour4{20, 90, 40, 255}, window);
    auto name = engine::TextLabel::create("Tableau", "DejaVu Sans", 40 * window.height / 320);
    name->setPosition(window.width / 2, window.height / 2);
    felt->addChild(name);
    scene->addChild(felt);
    return scene;
}

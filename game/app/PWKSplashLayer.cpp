#include "game/app/PWKSplashLayer.h"

#include "game/screens/PWKMainLayer.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr const char* runMainTimer = "runMain";
}

// The splash picture is named directly, not through the image-name mapping.
PWKSplashLayer::PWKSplashLayer() {
    engine::Size window = engine::Director::current()->winSize();
    auto picture =
        engine::Sprite::createWithFile(engine::FileUtils::fullPathForName("Default480.jpg"));
    picture->setPosition(window.width / 2, window.height / 2);
    addChild(picture);
    schedule(
        runMainTimer, [this](float dt) { runMain(dt); }, 1.0f);
}

engine::RefPtr<engine::Scene> PWKSplashLayer::scene() {
    auto scene = engine::makeRef<engine::Scene>();
    scene->addChild(engine::makeRef<PWKSplashLayer>());
    return scene;
}

void PWKSplashLayer::runMain(float) {
    unschedule(runMainTimer);
    engine::Director::current()->replaceScene(PWKMainLayer::scene());
}

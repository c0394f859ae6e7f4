/*
 * Shows one picture, then hands over to the scene chosen by sceneAfterSplash. The constructor
 * places the picture and starts a one-second timer, whose callback runMain replaces the running
 * scene. A resize places the picture again from the new window size.
 */
#include "game/app/PWKSplashLayer.h"

#include "game/resources/ImageNames.h"
#include "game/app/DealStart.h"
#include "game/config/CoverScale.h"
#include "game/screens/ScreenPlace.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr const char* runMainTimer = "runMain";
}

// The splash picture is named directly, not through the image-name mapping.
PWKSplashLayer::PWKSplashLayer() {
    picture = engine::Sprite::createWithFile(
        engine::FileUtils::fullPathForName(std::string(imageNames::splashFile)));
    placePicture();
    addChild(picture);
    schedule(
        runMainTimer, [this](float dt) { runMain(dt); }, 1.0f);
}

engine::RefPtr<engine::Scene> PWKSplashLayer::scene() {
    return screen_place::sceneWith(engine::makeRef<PWKSplashLayer>());
}

void PWKSplashLayer::runMain(float) {
    // The timer is stopped first: a second run would find the requested deal already taken and
    // open the main menu instead.
    unschedule(runMainTimer);
    engine::Director::current()->replaceScene(sceneAfterSplash());
}

void PWKSplashLayer::placePicture() {
    engine::Size window = engine::Director::current()->winSize();
    // Only the window's height is passed to the scale, so a change of width alone just moves the
    // centre.
    picture->setScale(coverScale(*picture, window.height));
    picture->setPosition(window.width / 2, window.height / 2);
}

void PWKSplashLayer::windowResized(engine::Size previous) {
    fitToWindow(previous);
    placePicture();
}

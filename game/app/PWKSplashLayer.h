#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

// The picture shown for one second at start; then the main menu replaces it.
class PWKSplashLayer : public engine::Layer {
public:
    PWKSplashLayer();

    static engine::RefPtr<engine::Scene> scene();

    // Runs once: replaces the running scene with the main menu.
    void runMain(float dt);
    void windowResized(engine::Size previous) override;

private:
    // Centred and as high as the window, which the picture is drawn to fill.
    void placePicture();

    engine::RefPtr<engine::Sprite> picture;
};

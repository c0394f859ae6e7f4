#include "game/app/ScreenDialogs.h"

#include "game/screens/PWKGameLoseLayer.h"
#include "game/screens/PWKGamePauseLayer.h"
#include "game/screens/PWKGameWinLayer.h"
#include "game/screens/PWKHelpLayer.h"

engine::RefPtr<engine::Scene> ScreenDialogs::pauseScene() {
    return PWKGamePauseLayer::scene();
}

engine::RefPtr<engine::Scene> ScreenDialogs::winScene() {
    return PWKGameWinLayer::scene();
}

engine::RefPtr<engine::Scene> ScreenDialogs::helpScene() {
    return PWKHelpLayer::scene();
}

engine::RefPtr<engine::Layer> ScreenDialogs::losePanel() {
    return PWKGameLoseLayer::create();
}

#include "game/app/ScreenDialogs.h"

#include "game/play/PWKPlayLayer.h"
#include "game/screens/PWKGameLoseLayer.h"
#include "game/screens/PWKGamePauseLayer.h"
#include "game/screens/PWKGameWinLayer.h"
#include "game/screens/PWKHelpLayer.h"

#include "engine/base/Log.h"

#include <utility>

namespace {

PWKGamePauseLayer* pauseLayerOf(engine::Scene& pause) {
    auto* layer = pause.children().empty()
                      ? nullptr
                      : dynamic_cast<PWKGamePauseLayer*>(pause.children().front().get());
    if (!layer) {
        engine::Log::error("screen dialogs: a question asked of a scene that is no pause screen");
    }
    return layer;
}

} // namespace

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

void ScreenDialogs::askForNewGameOn(engine::Scene& pause) {
    if (PWKGamePauseLayer* layer = pauseLayerOf(pause)) {
        layer->newGamePress(layer->getnewGameButton());
    }
}

void ScreenDialogs::askForRestartOn(engine::Scene& pause, engine::RefPtr<PWKPlayLayer> table) {
    if (PWKGamePauseLayer* layer = pauseLayerOf(pause)) {
        layer->restartPress(std::move(table));
    }
}

void ScreenDialogs::rewindOnLosePanel(engine::Node& panel) {
    if (auto* lose = dynamic_cast<PWKGameLoseLayer*>(&panel)) {
        lose->getrewindButton()->activate();
    } else {
        engine::Log::error("screen dialogs: a rewind asked of a layer that is no lose panel");
    }
}

/*
 * Fills the table of functions through which the play screen reaches its pause, win, help and lose
 * screens. Four entries are the screens' own factories. The other three are local helpers that
 * take a general scene or node, check its real type, and log an error instead of acting when it is
 * the wrong one.
 */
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
    // Only the front child is examined, so the pause layer must be the scene's first child. An
    // empty scene and a wrong type both end as null.
    auto* layer = pause.children().empty()
                      ? nullptr
                      : dynamic_cast<PWKGamePauseLayer*>(pause.children().front().get());
    if (!layer) {
        engine::Log::error("screen dialogs: a question asked of a scene that is no pause screen");
    }
    return layer;
}

void askNewGame(engine::Scene& pause) {
    if (PWKGamePauseLayer* layer = pauseLayerOf(pause)) {
        layer->newGamePress(layer->getnewGameButton());
    }
}

void askRestart(engine::Scene& pause, engine::RefPtr<PWKPlayLayer> table) {
    if (PWKGamePauseLayer* layer = pauseLayerOf(pause)) {
        layer->restartPress(std::move(table));
    }
}

void pressRewind(engine::Node& panel) {
    if (auto* lose = dynamic_cast<PWKGameLoseLayer*>(&panel)) {
        // Activating the panel's own button runs whatever that button is set to do, so the rewind
        // is not written twice.
        lose->getrewindButton()->activate();
    } else {
        engine::Log::error("screen dialogs: a rewind asked of a layer that is no lose panel");
    }
}

} // namespace

PlayScreenDialogs screenDialogs() {
    PlayScreenDialogs dialogs;
    // Only function addresses are stored, so no screen is built until an entry is called.
    dialogs.pauseScene = &PWKGamePauseLayer::scene;
    dialogs.winScene = &PWKGameWinLayer::scene;
    dialogs.helpScene = &PWKHelpLayer::scene;
    dialogs.losePanel = &PWKGameLoseLayer::create;
    dialogs.askForNewGameOn = &askNewGame;
    dialogs.askForRestartOn = &askRestart;
    dialogs.rewindOnLosePanel = &pressRewind;
    return dialogs;
}

#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <functional>

class PWKPlayLayer;

// The screens that the play screen opens over itself, and what its keys ask of them. It knows
// them only by the roles of ScreenRoles.h; the application, which knows the screens, fills in
// these functions and installs them for its lifetime, so the play screen calls nothing of theirs.
struct PlayScreenDialogs {
    // nullptr until installed.
    static PlayScreenDialogs* current();
    static void install(PlayScreenDialogs* dialogs);

    // Its layer takes PauseScreenRole.
    std::function<engine::RefPtr<engine::Scene>()> pauseScene;
    std::function<engine::RefPtr<engine::Scene>()> winScene;
    std::function<engine::RefPtr<engine::Scene>()> helpScene;
    // Takes LosePanelRole.
    std::function<engine::RefPtr<engine::Layer>()> losePanel;

    // The pause screen of `pause`, a scene pauseScene made, asking whether to start a new deal,
    // as its New game button does.
    std::function<void(engine::Scene& pause)> askForNewGameOn;
    // The same asking whether to deal `table`'s deal again.
    std::function<void(engine::Scene& pause, engine::RefPtr<PWKPlayLayer> table)> askForRestartOn;
    // `panel`, a layer losePanel made, answered by its Rewind button.
    std::function<void(engine::Node& panel)> rewindOnLosePanel;
};

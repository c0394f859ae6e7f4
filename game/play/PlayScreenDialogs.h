#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

class PWKPlayLayer;

// The screens that the play screen opens over itself, and what its keys ask of them. It knows
// them only by the roles of ScreenRoles.h; the application, which knows the screens, installs
// these for its lifetime.
class PlayScreenDialogs {
public:
    virtual ~PlayScreenDialogs() = default;

    // nullptr until installed.
    static PlayScreenDialogs* current();
    static void install(PlayScreenDialogs* dialogs);

    // Its layer takes PauseScreenRole.
    virtual engine::RefPtr<engine::Scene> pauseScene() = 0;
    virtual engine::RefPtr<engine::Scene> winScene() = 0;
    virtual engine::RefPtr<engine::Scene> helpScene() = 0;
    // Takes LosePanelRole.
    virtual engine::RefPtr<engine::Layer> losePanel() = 0;

    // The pause screen of `pause`, a scene pauseScene() made, asking whether to start a new
    // deal, as its New game button does.
    virtual void askForNewGameOn(engine::Scene& pause) = 0;
    // The same asking whether to deal `table`'s deal again.
    virtual void askForRestartOn(engine::Scene& pause, engine::RefPtr<PWKPlayLayer> table) = 0;
    // `panel`, a layer losePanel() made, answered by its Rewind button.
    virtual void rewindOnLosePanel(engine::Node& panel) = 0;

protected:
    PlayScreenDialogs() = default;
    PlayScreenDialogs(const PlayScreenDialogs&) = default;
    PlayScreenDialogs& operator=(const PlayScreenDialogs&) = default;
};

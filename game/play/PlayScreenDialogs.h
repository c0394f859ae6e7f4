#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The screens that the play screen opens over itself. It knows them only by the roles of
// ScreenRoles.h; the application, which knows the screens, installs these for its lifetime.
class PlayScreenDialogs {
public:
    virtual ~PlayScreenDialogs() = default;

    // nullptr until installed.
    static PlayScreenDialogs* current();
    static void install(PlayScreenDialogs* dialogs);

    // Its layer takes PauseScreenRole and PauseQuestionsRole.
    virtual engine::RefPtr<engine::Scene> pauseScene() = 0;
    virtual engine::RefPtr<engine::Scene> winScene() = 0;
    virtual engine::RefPtr<engine::Scene> helpScene() = 0;
    // Takes LosePanelRole.
    virtual engine::RefPtr<engine::Layer> losePanel() = 0;

protected:
    PlayScreenDialogs() = default;
    PlayScreenDialogs(const PlayScreenDialogs&) = default;
    PlayScreenDialogs& operator=(const PlayScreenDialogs&) = default;
};

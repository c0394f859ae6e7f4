#pragma once

#include "game/play/PlayScreenDialogs.h"

// The play screen's pause, win, help and lose screens, as the application installs them.
class ScreenDialogs : public PlayScreenDialogs {
public:
    engine::RefPtr<engine::Scene> pauseScene() override;
    engine::RefPtr<engine::Scene> winScene() override;
    engine::RefPtr<engine::Scene> helpScene() override;
    engine::RefPtr<engine::Layer> losePanel() override;

    void askForNewGameOn(engine::Scene& pause) override;
    void askForRestartOn(engine::Scene& pause, engine::RefPtr<PWKPlayLayer> table) override;
    void rewindOnLosePanel(engine::Node& panel) override;
};

#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

// The scene that follows the splash. Until the main menu exists it is a stand-in: the table
// colour with the game's name, where a tap deals a random deal; or, when a deal was asked for
// (the desktop's `--deal N`), the play screen on that deal, once.
engine::RefPtr<engine::Scene> mainMenuScene();

// The deal that the next mainMenuScene() opens instead of the stand-in.
void openDealAfterSplash(int deal);

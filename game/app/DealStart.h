#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

// The ways into the play screen, as the deal selection screen's Start and the main menu's
// Continue take them.

// Deal number `deal` becomes the current deal; the saved game is given up (counted as played
// unless it already was); the scene of a new play screen that deals the cards.
engine::RefPtr<engine::Scene> newDealScene(int deal);

// newDealScene in place of the running scene.
void startNewDeal(int deal);

// A new play screen that restores the saved game (or deals afresh when there is none), in
// place of the running scene.
void continueLastGame();

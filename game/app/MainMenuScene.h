#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

// The scene that follows the splash. Until the main menu exists it is a stand-in: the table
// colour with the game's name.
engine::RefPtr<engine::Scene> mainMenuScene();

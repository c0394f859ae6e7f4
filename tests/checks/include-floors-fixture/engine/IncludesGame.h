// What tests/checks/include-floors.cmake must refuse: the engine including the game.
#pragma once
#include "game/config/PWKConfig.h"

// What tests/checks/include-floors.cmake must refuse: the engine, even its top floor, including
// the game.
#pragma once
#include "game/config/PWKConfig.h"

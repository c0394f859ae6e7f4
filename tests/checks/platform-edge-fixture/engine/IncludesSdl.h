// What tests/checks/platform-edge.cmake must refuse: a platform header in the engine.
#pragma once
#include <SDL2/SDL.h>

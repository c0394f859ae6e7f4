// What tests/checks/include-floors.cmake must refuse: the cards including the play screen.
#pragma once
#include "game/play/PWKPlayLayer.h"

#pragma once

#include "game/play/PlayScreenDialogs.h"

// The play screen's pause, win, help and lose screens, as the application installs them.
PlayScreenDialogs screenDialogs();

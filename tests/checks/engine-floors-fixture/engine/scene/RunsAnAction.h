// What tests/checks/engine-floors.cmake must refuse: the scene reaching up into the actions.
#pragma once
#include "engine/base/RefPtr.h"
#include "engine/actions/Actions.h"

// What tests/checks/include-floors.cmake must refuse: the scene reaching up into the actions;
// a floor below it may include.
#pragma once
#include "engine/base/RefPtr.h"
#include "engine/actions/Actions.h"

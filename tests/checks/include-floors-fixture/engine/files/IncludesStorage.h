// What tests/checks/include-floors.cmake must refuse: files including storage, a folder of its
// own floor.
#pragma once
#include "engine/storage/SettingsStore.h"

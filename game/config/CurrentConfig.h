#pragma once

#include "game/config/PWKConfig.h"

// The application's configuration, which it installs at launch; before (tools, benchmarks),
// that of a fresh one.
const PWKConfig& currentConfig();
// nullptr gives the fresh one back.
void installCurrentConfig(const PWKConfig* config);

#pragma once

#include "game/config/PWKConfig.h"

// The application's configuration; before launch (tools, benchmarks), that of a fresh one.
const PWKConfig& currentConfig();

#pragma once

#include "engine/scene/Node.h"

// The scale at which `picture` fills a window `windowHeight` points high, as a screen's
// background covers the window; 1 for a picture without height (none was loaded).
float coverScale(const engine::Node& picture, float windowHeight);

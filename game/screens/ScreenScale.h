#pragma once

#include "engine/scene/Node.h"

// The one scale of a screen's pictures: the window height over the height of its background.
// Without a background picture the pictures keep their own size (scale 1), and the log says so.
float screenScale(const engine::Node& background, const char* screen);

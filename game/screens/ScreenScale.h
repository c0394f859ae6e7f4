#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// The one scale of a screen's pictures: the window height over the height of its background.
// Without a background picture the pictures keep their own size (scale 1), and the log says so.
float screenScale(const engine::Node& background, const char* screen);

// Adds the background of a screen laid out in the centred design (CentredDesign.h) to `screen`,
// centred: it fills the window's height on windows of 3:2 and wider, and its width on narrower
// ones, where the table's felt fills the bands above and below it. Returns the scale of the
// screen's pictures, which the background takes as well.
float addCentredBackground(engine::Node& screen, engine::RefPtr<engine::Sprite> background,
                           const char* name);

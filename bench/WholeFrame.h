#pragma once

#include "engine/render/GlCanvas.h"
#include "engine/scene/Director.h"

// One whole frame of the Director's running scene over its window size, at `contentScale`
// pixels per point: what the figures time.
inline void drawWholeFrame(engine::GlCanvas& canvas, const engine::Director& director,
                           float contentScale) {
    canvas.beginFrame(director.winSize(), contentScale);
    director.drawScene(canvas);
    canvas.endFrame();
}

#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/resources/PWKResourceManager.h"

// What every menu-type screen places its pictures by, in one place; the screens take these
// short names with `using namespace screen_place`.
namespace screen_place {

// Where the screens show the banner: at the bottom.
inline constexpr engine::Point bannerAtBottom{80, 270};

engine::Size window();
// A design x stretched across the window (PosUtil), and a design y likewise.
float X(float v);
float stretchedY(float v);
// The centred design's x, y and lengths (CentredDesign.h).
float C(float v);
float Y(float v);
float L(float v);
// A node's size as it is drawn, its scale applied.
engine::Size scaledSize(const engine::Node& node);
PWKResourceManager* records();
// A new scene holding the one layer of a screen.
engine::RefPtr<engine::Scene> sceneWith(engine::RefPtr<engine::Node> layer);

} // namespace screen_place

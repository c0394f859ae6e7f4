#pragma once

#include "game/config/ScreenPlacement.h"

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/resources/PWKResourceManager.h"

// What every menu-type screen takes besides the placement, in one place; the screens take these
// short names with `using namespace screen_place`.
namespace screen_place {

// Where the screens show the banner: at the bottom.
inline constexpr engine::Point bannerAtBottom{80, 270};

PWKResourceManager* records();
// A new scene holding the one layer of a screen.
engine::RefPtr<engine::Scene> sceneWith(engine::RefPtr<engine::Node> layer);

} // namespace screen_place

/*
 * Gives the screens short access to the default resource manager and wraps a layer in a scene of
 * its own.
 */
#include "game/screens/ScreenPlace.h"

#include <utility>

namespace screen_place {

PWKResourceManager* records() {
    return PWKResourceManager::defaultResourceManager();
}

engine::RefPtr<engine::Scene> sceneWith(engine::RefPtr<engine::Node> layer) {
    auto scene = engine::makeRef<engine::Scene>();
    scene->addChild(std::move(layer));
    return scene;
}

} // namespace screen_place

/*
 * Keeps a scene's content size equal to the current Director's window size, when there is a
 * Director.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    setIgnoresAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    if (Director* director = Director::current()) {
        setContentSize(director->winSize());
    }
}

void Scene::windowResized(Size previous) {
    if (Director* director = Director::current()) {
        setContentSize(director->winSize());
    }
    // Comes after the resize so the base handling sees the new size.
    Node::windowResized(previous);
}

} // namespace engine

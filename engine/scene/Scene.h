#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the Director shows: the size of the window, anchored at its centre.
class Scene : public Node {
public:
    Scene();
    void windowResized(Size previous) override;
};

} // namespace engine

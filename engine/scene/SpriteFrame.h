#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

// One picture for a sprite: a texture and the rectangle of it to show (texture pixels).
struct SpriteFrame {
    RefPtr<Texture> texture;
    Rect rect;
};

} // namespace engine

// What tests/checks/engine-floors.cmake must refuse: render reaching up into the scene.
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

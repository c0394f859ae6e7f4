// What tests/checks/include-floors.cmake must refuse: render reaching up into the scene; its
// own folder it may include.
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

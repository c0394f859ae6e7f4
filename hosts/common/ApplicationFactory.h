#pragma once

#include "engine/host/Application.h"

#include <functional>
#include <memory>

namespace hosts {

// Makes the program's application object once the host has installed the Director and the
// services. The hosts run whatever it makes; the program's commands pass the game's.
using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

} // namespace hosts

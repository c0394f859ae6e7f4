#pragma once

#include "hosts/common/SurfaceDamage.h"

#include <memory>

namespace hosts {

// What partial frames need of the window whose GL context is current: its GLX window on an
// X11 desktop, its EGL surface elsewhere (Wayland, SDL's offscreen driver).
std::unique_ptr<SurfaceDamage> windowSurfaceDamage();

} // namespace hosts

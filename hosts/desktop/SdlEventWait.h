#pragma once

#include "hosts/desktop/FramePacer.h"

#include <functional>

namespace hosts {

// A wait until a time or the window's next event, where the current video driver waits for
// events without polling (X11, Wayland); empty on drivers that would poll every millisecond
// (the offscreen one). The event stays queued for the loop to take.
std::function<void(FramePacer::Clock::time_point)> sdlEventWait();

} // namespace hosts

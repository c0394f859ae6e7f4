/*
 * Builds the pacer's event wait; the video driver is looked up once, here, so SDL's video must
 * already be running.
 */
#include "hosts/desktop/SdlEventWait.h"

#include <SDL.h>

#include <cmath>
#include <string_view>

namespace hosts {

std::function<void(FramePacer::Clock::time_point)> sdlEventWait() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr ||
        (std::string_view(driver) != "x11" && std::string_view(driver) != "wayland")) {
        return {};
    }
    return [](FramePacer::Clock::time_point until) {
        const double ms = std::ceil(
            std::chrono::duration<double, std::milli>(until - FramePacer::Clock::now()).count());
        // A time already past must not reach SDL, which takes -1 as a wait without end.
        if (ms > 0) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
        }
    };
}

} // namespace hosts

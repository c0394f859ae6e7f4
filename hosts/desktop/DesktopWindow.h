#pragma once

#include "engine/base/Geometry.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace hosts {

// SDL's video, one resizable window and its GL ES 2 context, for as long as this object lives.
class DesktopWindow {
public:
    enum class Failure { None, NoDisplay, NoWindow };

    // A window `points` big in SDL's window coordinates, or nothing with the reason. Unless
    // SDL_VIDEODRIVER chooses, only the drivers that have a display to talk to are tried.
    static std::unique_ptr<DesktopWindow> open(engine::Size points, Failure* failure,
                                               std::string* error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // In SDL's window coordinates, as mouse events count.
    engine::Size windowSize() const;
    // In pixels, as GL counts (larger than windowSize on a high-density screen).
    engine::Size drawableSize() const;
    void swapBuffers();

    // SDL's video driver in use ("x11", "wayland", ...).
    const char* videoDriver() const;
    // False for SDL's drivers that draw where nobody sees it ("offscreen", "dummy"): SDL falls
    // back to them when there is no display, or a test asks for one.
    static bool showsWindows(const char* driver);

private:
    DesktopWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

    SDL_Window* window_;
    SDL_GLContext context_;
};

} // namespace hosts

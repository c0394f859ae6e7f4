#pragma once

#include "engine/base/Geometry.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace hosts {

// One resizable window and its GL ES 2 context, for as long as this object lives.
class DesktopWindow {
public:
    // Starts SDL's video, on the driver SDL_VIDEODRIVER names or else on one that has a
    // display to talk to (left to itself SDL would try each driver it has, let some print
    // their failure, and end on its offscreen one). It stays up until the process ends:
    // quitting it unloads the GL driver, which keeps state for the life of the library.
    // False, with SDL's reason in *error, when there is no display.
    static bool startVideo(std::string* error);
    // The video driver in use ("x11", "wayland", ...), or nullptr before startVideo.
    static const char* videoDriver();
    // False for SDL's drivers that draw where nobody sees it ("offscreen", "dummy").
    static bool showsWindows(const char* driver);

    // A window `points` big in SDL's window coordinates, once the video is started; nothing,
    // with the reason, when it or its GL ES 2 context cannot be made.
    static std::unique_ptr<DesktopWindow> open(engine::Size points, std::string* error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // In SDL's window coordinates, as mouse events count.
    engine::Size windowSize() const;
    // In pixels, as GL counts (larger than windowSize on a high-density screen).
    engine::Size drawableSize() const;
    // Makes the window's GL context the current one (others may exist: tests, screenshots).
    void makeCurrent();
    void swapBuffers();

private:
    DesktopWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

    SDL_Window* window_;
    SDL_GLContext context_;
};

} // namespace hosts

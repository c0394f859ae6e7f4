#pragma once

#include "engine/base/Geometry.h"
#include "hosts/desktop/WindowPlacement.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hosts {

// One resizable window and its GL ES 2 context, for as long as this object lives.
class DesktopWindow {
public:
    // The smallest window, in points: the design screen.
    static constexpr int kMinimumWidth = 480;
    static constexpr int kMinimumHeight = 320;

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

    // A window `points` big in SDL's window coordinates, once the video is started, or as
    // `stored` says where the displays can take it (fitToDisplays); nothing, with the reason,
    // when it or its GL ES 2 context cannot be made.
    static std::unique_ptr<DesktopWindow> open(engine::Size points,
                                               const std::optional<WindowPlacement>& stored,
                                               std::string* error);
    // The displays' rectangles in the desktop's coordinates.
    static std::vector<DesktopRect> displays();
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

    // Sets the title when it differs from the one shown.
    void setTitle(const std::string& title);
    std::string shownTitle() const { return SDL_GetWindowTitle(window_); }
    // The icon from a picture file; a missing or unreadable one leaves SDL's and says so.
    void setIcon(const std::filesystem::path& picture);
    // Full screen on the window's display, or back to the window it was.
    void toggleFullScreen();
    bool isFullScreen() const;
    // Where the window is, or was before it went full screen.
    WindowPlacement placement() const;

private:
    DesktopWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

    DesktopRect frame() const;

    SDL_Window* window_;
    SDL_GLContext context_;
    std::string title_;
    // The frame outside full screen, taken when it goes full screen.
    DesktopRect windowed_;
};

} // namespace hosts

#include "hosts/desktop/DesktopWindow.h"

#include <cstdlib>
#include <cstring>

namespace hosts {

namespace {

std::string onScreenDrivers() {
    std::string drivers;
    if (std::getenv("DISPLAY")) {
        drivers += "x11,";
    }
    if (std::getenv("WAYLAND_DISPLAY")) {
        drivers += "wayland,";
    }
    return drivers + "KMSDRM";
}

} // namespace

bool DesktopWindow::startVideo(std::string* error) {
    if (!std::getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, onScreenDrivers().c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = SDL_GetError();
        return false;
    }
    return true;
}

const char* DesktopWindow::videoDriver() {
    return SDL_GetCurrentVideoDriver();
}

bool DesktopWindow::showsWindows(const char* driver) {
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

std::unique_ptr<DesktopWindow> DesktopWindow::open(engine::Size points, std::string* error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("Tableau", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(points.width), static_cast<int>(points.height),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        *error = SDL_GetError();
        if (window) {
            SDL_DestroyWindow(window);
        }
        return nullptr;
    }
    // The host paces frames itself, at the Director's interval.
    SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, context));
}

DesktopWindow::~DesktopWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

engine::Size DesktopWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Size DesktopWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void DesktopWindow::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void DesktopWindow::swapBuffers() {
    SDL_GL_SwapWindow(window_);
}

} // namespace hosts

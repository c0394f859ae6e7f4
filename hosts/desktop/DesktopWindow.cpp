/*
 * Opens and looks after one SDL window with its GL ES 2 context. startVideo has to succeed before
 * open, which turns the wanted size or a stored placement into a frame, limits it to the displays,
 * raises it to the minimum, creates window and context, and only then goes full screen if the
 * placement says so. The frame outside full screen is kept in windowed_: toggleFullScreen saves
 * and restores it, and placement reports it. The destructor releases the context and the window
 * but leaves the video running.
 */
#include "hosts/desktop/DesktopWindow.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace hosts {

namespace {

// SDL tries the names in the order listed. With only DISPLAY set this gives "x11,KMSDRM", and with
// neither variable "KMSDRM" alone, so the list is never empty.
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

// Centred at `points` unless a stored frame says otherwise.
DesktopRect initialFrame(engine::Size points, const std::optional<RestoredPlacement>& restored) {
    DesktopRect frame{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                      static_cast<int>(points.width), static_cast<int>(points.height)};
    if (restored) {
        frame.width = restored->placement.frame.width;
        frame.height = restored->placement.frame.height;
        // The stored size is used even when the position is not; the window is then centred at
        // that size.
        if (restored->keepsPosition) {
            frame.x = restored->placement.frame.x;
            frame.y = restored->placement.frame.y;
        }
    }
    return frame;
}

// A window larger than every display could never be seen whole; it takes the largest one's
// size instead.
void fitLargestDisplay(DesktopRect& frame) {
    // Width and height are gathered separately, so displays of 1920 x 1080 and 1080 x 1920 give a
    // limit of 1920 x 1920.
    int widest = 0;
    int highest = 0;
    for (const DesktopRect& display : DesktopWindow::displays()) {
        widest = std::max(widest, display.width);
        highest = std::max(highest, display.height);
    }
    // A widest of zero means that no display told its bounds, so there is nothing to limit the
    // frame to.
    if (widest == 0 || (frame.width <= widest && frame.height <= highest)) {
        return;
    }
    engine::Log::warning("a window of ", frame.width, " x ", frame.height,
                         " is larger than any display; opening it at ",
                         std::min(frame.width, widest), " x ", std::min(frame.height, highest));
    frame.width = std::min(frame.width, widest);
    frame.height = std::min(frame.height, highest);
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
    // Null, which videoDriver gives before the video is up, counts as showing nothing, and must be
    // ruled out before strcmp reads it.
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

std::vector<DesktopRect> DesktopWindow::displays() {
    std::vector<DesktopRect> all;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        // A display whose bounds cannot be read is skipped, so the list can be shorter than SDL's
        // count, or empty.
        if (SDL_GetDisplayBounds(i, &r) == 0) {
            all.push_back({r.x, r.y, r.w, r.h});
        }
    }
    return all;
}

std::unique_ptr<DesktopWindow> DesktopWindow::open(engine::Size points,
                                                   const std::optional<WindowPlacement>& stored,
                                                   std::string* error) {
    // Empty when nothing is stored or when fitToDisplays gives nothing; initialFrame then uses
    // points, centred.
    std::optional<RestoredPlacement> restored =
        stored ? fitToDisplays(*stored, displays()) : std::nullopt;
    DesktopRect frame = initialFrame(points, restored);
    fitLargestDisplay(frame);
    // Comes after the limit to the displays, so the minimum wins: on a single 400 x 300 display a
    // frame of 800 x 480 shrinks to 400 x 300 and then grows to 480 x 320.
    if (frame.width < kMinimumWidth || frame.height < kMinimumHeight) {
        engine::Log::warning("a window of ", frame.width, " x ", frame.height,
                             " is smaller than the game can be drawn in; opening it at least ",
                             kMinimumWidth, " x ", kMinimumHeight);
        frame.width = std::max(frame.width, kMinimumWidth);
        frame.height = std::max(frame.height, kMinimumHeight);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // SDL applies these attributes to windows and contexts made later, so they have to be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("Tableau", frame.x, frame.y, frame.width, frame.height, flags);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    // No context is tried without a window, so this one test covers both failures. The reason is
    // copied before SDL_DestroyWindow, which could replace it.
    if (!context) {
        *error = SDL_GetError();
        if (window) {
            SDL_DestroyWindow(window);
        }
        return nullptr;
    }
    // The host paces frames itself, at the Director's interval.
    SDL_GL_SetSwapInterval(0);
    // Below the design screen's size the cards cannot be told apart any more.
    SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    std::unique_ptr<DesktopWindow> opened(new DesktopWindow(window, context));
    opened->title_ = "Tableau";
    opened->windowed_ = opened->frame();
    // Done once the window exists at its ordinary frame, which toggleFullScreen saves in windowed_
    // for the way back.
    if (restored && restored->placement.fullScreen) {
        opened->toggleFullScreen();
    }
    return opened;
}

DesktopWindow::~DesktopWindow() {
    // The context goes first, while the window it was made for still exists.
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

void DesktopWindow::setTitle(const std::string& title) {
    // The loop may call this on every frame; comparing with title_ leaves the window system alone
    // until the text changes.
    if (title != title_) {
        title_ = title;
        SDL_SetWindowTitle(window_, title.c_str());
    }
}

void DesktopWindow::setIcon(const std::filesystem::path& picture) {
    std::optional<engine::Image> image = engine::decodeImageFile(picture.string());
    if (!image) {
        engine::Log::warning("desktop: no window icon: cannot read ", picture.string());
        return;
    }
    // The surface borrows the pixels of image instead of copying them, so image has to outlive it.
    // A row is width * 4 bytes: 256 for a picture 64 pixels wide.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                           image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::Log::warning("desktop: no window icon: ", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);
    // SDL_SetWindowIcon keeps its own copy, so the surface can go at once.
    SDL_FreeSurface(surface);
}

bool DesktopWindow::isFullScreen() const {
    // SDL's desktop mask includes the bit of plain full screen, so either kind counts.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::toggleFullScreen() {
    bool leaving = isFullScreen();
    if (!leaving) {
        // Read before the switch, since afterwards frame() would give the full-screen rectangle.
        // If the switch fails, windowed_ just holds the frame the window still has.
        windowed_ = frame();
    }
    if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::Log::warning("desktop: full screen could not be changed: ", SDL_GetError());
        return;
    }
    // Without a window manager nobody else gives the window its old frame back.
    if (leaving) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
}

DesktopRect DesktopWindow::frame() const {
    DesktopRect r;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.width, &r.height);
    return r;
}

WindowPlacement DesktopWindow::placement() const {
    bool full = isFullScreen();
    // In full screen the live frame covers the display, so the saved one is reported: a window of
    // 800 x 480 made full screen on 1920 x 1080 still gives 800 x 480, with the flag set.
    return {full ? windowed_ : frame(), full};
}

} // namespace hosts

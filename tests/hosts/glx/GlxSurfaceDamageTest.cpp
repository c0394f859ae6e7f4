/*
 * Checks that redrawing just the changed part of a window leaves the same picture as redrawing the
 * whole. A real X11 window is opened once and shared by the tests; the canvas draws a frame, the
 * surface object presents the damaged rectangles, and the window's pixels are read back through X
 * and compared with an image computed on the CPU. Within a frame, the buffer's age is asked before
 * drawing starts and the damage is read after the frame has ended. Both images hold their rows
 * from the bottom up.
 */
#include "hosts/glx/GlxSurfaceDamage.h"

#include "engine/render/GlCanvas.h"

#include <gtest/gtest.h>

#include <GL/glx.h>
#include <GL/glxext.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace hosts {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A mapped X11 window with an OpenGL ES 2 context of GLX, as SDL opens on an X11 desktop.
class GlxWindow {
public:
    // Empty when no X display can be opened or GLX gives no such context.
    static std::unique_ptr<GlxWindow> open(std::string* why);
    ~GlxWindow();

    void makeCurrent() const { glXMakeCurrent(display_, window_, context_); }
    void releaseCurrent() const { glXMakeCurrent(display_, None, nullptr); }
    void swap() const { glXSwapBuffers(display_, window_); }
    // What the window shows, bottom row first, as 0xRRGGBB.
    std::vector<std::uint32_t> shown() const;

private:
    // The destructor takes a null or zero handle as "never made", which lets it clean up after an
    // open() that stopped halfway.
    Display* display_ = nullptr;
    Colormap colours_ = 0;
    Window window_ = 0;
    GLXContext context_ = nullptr;
};

// Each handle is stored in the object as soon as it exists, so an early return drops the object
// and its destructor frees what was made so far.
std::unique_ptr<GlxWindow> GlxWindow::open(std::string* why) {
    auto made = std::make_unique<GlxWindow>();
    made->display_ = XOpenDisplay(nullptr);
    if (made->display_ == nullptr) {
        *why = "no X display";
        return nullptr;
    }
    Display* display = made->display_;
    const int attributes[] = {GLX_DRAWABLE_TYPE,
                              GLX_WINDOW_BIT,
                              GLX_RENDER_TYPE,
                              GLX_RGBA_BIT,
                              GLX_DOUBLEBUFFER,
                              True,
                              GLX_RED_SIZE,
                              8,
                              GLX_GREEN_SIZE,
                              8,
                              GLX_BLUE_SIZE,
                              8,
                              None};
    int count = 0;
    // GLX puts the best match first, which is why the first entry is taken below.
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    auto createContext = reinterpret_cast<PFNGLXCREATECONTEXTATTRIBSARBPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
    if (configs == nullptr || count == 0 || createContext == nullptr) {
        *why = "no double-buffered GLX configuration";
        return nullptr;
    }
    GLXFBConfig config = configs[0];
    // Frees the array alone; the configuration handle copied out of it stays usable.
    XFree(configs);
    XVisualInfo* visual = glXGetVisualFromFBConfig(display, config);
    Window root = RootWindow(display, visual->screen);
    XSetWindowAttributes window{};
    // The window's visual may differ from the root window's, and X refuses a window whose colour
    // map does not fit its visual.
    made->colours_ = XCreateColormap(display, root, visual->visual, AllocNone);
    window.colormap = made->colours_;
    // Without this mask no MapNotify is delivered, and the wait at the end of this method would
    // never return.
    window.event_mask = StructureNotifyMask;
    made->window_ = XCreateWindow(display, root, 0, 0, kWidth, kHeight, 0, visual->depth,
                                  InputOutput, visual->visual, CWColormap | CWEventMask, &window);
    XFree(visual);
    const int es2[] = {GLX_CONTEXT_PROFILE_MASK_ARB,
                       GLX_CONTEXT_ES2_PROFILE_BIT_EXT,
                       GLX_CONTEXT_MAJOR_VERSION_ARB,
                       2,
                       GLX_CONTEXT_MINOR_VERSION_ARB,
                       0,
                       None};
    made->context_ = createContext(display, config, nullptr, True, es2);
    if (made->context_ == nullptr) {
        *why = "no OpenGL ES 2 context from GLX";
        return nullptr;
    }
    XMapWindow(display, made->window_);
    XEvent event{};
    // Mapping is asynchronous, and XGetImage fails on a window that is not yet viewable.
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify);
    return made;
}

GlxWindow::~GlxWindow() {
    if (display_ == nullptr) {
        return;
    }
    // GLX puts off destroying a context that is still current, so it is let go first. The display
    // connection is closed last because the other calls go through it.
    releaseCurrent();
    if (context_ != nullptr) {
        glXDestroyContext(display_, context_);
    }
    // The colour map is made just before the window, so one check covers both.
    if (window_ != 0) {
        XDestroyWindow(display_, window_);
        XFreeColormap(display_, colours_);
    }
    XCloseDisplay(display_);
}

std::vector<std::uint32_t> GlxWindow::shown() const {
    // GL drawing and X requests are not ordered with each other by default. The first call makes
    // GL finish before later X requests, and the second waits until the server has handled what
    // was sent.
    glXWaitGL();
    XSync(display_, False);
    XImage* image = XGetImage(display_, window_, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;
    if (image == nullptr) {
        return pixels;
    }
    // XImage counts rows from the top. Starting at the last one puts the pixel x, y from the
    // bottom left at y * kWidth + x, the same index as in expected().
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kWidth; ++x) {
            // The mask drops anything held above the low 24 bits, which would spoil the comparison
            // with 0xRRGGBB.
            pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xffffffu);
        }
    }
    XDestroyImage(image);
    return pixels;
}

// A frame of plain, opaque rectangles on a black clear colour, in pixels from the bottom left.
struct Box {
    int x, y, w, h;
    std::uint32_t rgb;
};

void draw(engine::GlCanvas& canvas, const std::vector<Box>& frame) {
    for (const Box& b : frame) {
        // A quad without a texture is plain colour. The shifts and casts split 0x2040c0 into 32,
        // 64 and 192.
        canvas.drawQuad(nullptr, {},
                        engine::Rect(static_cast<float>(b.x), static_cast<float>(b.y),
                                     static_cast<float>(b.w), static_cast<float>(b.h)),
                        engine::Affine{},
                        {static_cast<std::uint8_t>(b.rgb >> 16),
                         static_cast<std::uint8_t>(b.rgb >> 8), static_cast<std::uint8_t>(b.rgb),
                         255});
    }
}

// What a whole frame of `frame` shows, worked out without GL.
std::vector<std::uint32_t> expected(const std::vector<Box>& frame) {
    std::vector<std::uint32_t> pixels(kWidth * kHeight, 0);
    for (const Box& b : frame) {
        for (int y = b.y; y < b.y + b.h; ++y) {
            for (int x = b.x; x < b.x + b.w; ++x) {
                // Later boxes overwrite earlier ones, as they do when drawn. Nothing is clipped,
                // so a box must lie wholly inside the window.
                pixels[static_cast<std::size_t>(y * kWidth + x)] = b.rgb;
            }
        }
    }
    return pixels;
}

// Kept to the end of the process: closing the display unloads the GL driver, whose own
// allocations LeakSanitizer would then count as leaks.
GlxWindow* sharedWindow(std::string* why) {
    static std::string whyNot;
    // Runs on the first call only, so a failed opening is not tried again and its reason is handed
    // out each time. The string above must come first because this initialiser writes to it.
    static GlxWindow* window = GlxWindow::open(&whyNot).release();
    *why = whyNot;
    return window;
}

class GlxSurfaceDamageTest : public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        window_ = sharedWindow(&why);
        if (window_ == nullptr) {
            // CTest's run under Xvfb sets this, so there the test cannot pass by skipping.
            if (std::getenv("TABLEAU_TEST_NEEDS_X11") != nullptr) {
                FAIL() << why;
            }
            GTEST_SKIP() << why << ": the X11 tests run under Xvfb (CTest's glx_window)";
        }
    }
    GlxWindow* window_ = nullptr;
};

TEST_F(GlxSurfaceDamageTest, FindsNothingWithoutACurrentContext) {
    // Whether an earlier test left the context current or not, this pair of calls gives the same
    // start.
    window_->makeCurrent();
    window_->releaseCurrent();
    EXPECT_EQ(GlxSurfaceDamage::current(), nullptr);
}

// A square moves, another comes and goes, one stays: each frame after the first draws again
// only what changed and the window shows, pixel for pixel, what a whole frame would.
TEST_F(GlxSurfaceDamageTest, PartialFramesShowWhatWholeFramesWould) {
    window_->makeCurrent();
    std::unique_ptr<GlxSurfaceDamage> surface = GlxSurfaceDamage::current();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(surface->knowsAge());
    engine::GlCanvas canvas;
    const Box still{100, 70, 30, 30, 0x2040c0};
    // In the fifth frame the red box jumps to x 85 to 105, covering five columns of the still box
    // that starts at x 100, so the drawing order shows in the result. The last frame changes a
    // colour and no position.
    const std::vector<std::vector<Box>> frames = {
        {still, {5, 5, 20, 12, 0xff0000}},
        {still, {25, 9, 20, 12, 0xff0000}},
        {still, {45, 13, 20, 12, 0xff0000}, {120, 10, 16, 40, 0x00ff00}},
        {still, {65, 17, 20, 12, 0xff0000}, {120, 10, 16, 40, 0x00ff00}},
        {still, {85, 80, 20, 12, 0xff0000}},
        {still, {85, 80, 20, 12, 0xffff00}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        // Age 0 says that the back buffer's content is unknown, which forces a whole frame. A
        // buffer two frames old lacks the changes of both frames since, so the area to repair
        // depends on the age and includes places a box has left.
        canvas.beginPartialFrame({kWidth, kHeight}, 1, {}, {0, 0, 0, 255},
                                 i == 0 ? 0 : surface->bufferAge());
        draw(canvas, frames[i]);
        canvas.endFrame();
        EXPECT_EQ(canvas.lastFrameWasWhole(), i == 0);
        const std::vector<engine::PixelRect> window{{0, 0, kWidth, kHeight}};
        // When present() returns false the frame has not been shown, and a plain swap does it
        // instead.
        if (!surface->present(canvas.lastFrameWasWhole() ? window : canvas.lastDamage())) {
            window_->swap();
        }
        const std::vector<std::uint32_t> shown = window_->shown();
        const std::vector<std::uint32_t> whole = expected(frames[i]);
        // Catches an empty read-back and keeps the loop below within both vectors.
        ASSERT_EQ(shown.size(), whole.size());
        std::size_t differing = 0;
        for (std::size_t p = 0; p < shown.size(); ++p) {
            differing += shown[p] != whole[p] ? 1 : 0;
        }
        ASSERT_EQ(differing, 0u);
    }
}

} // namespace
} // namespace hosts

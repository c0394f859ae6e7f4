/*
 * Chooses how partial frames reach the GLX window whose context is current. current() settles the
 * mode once: with buffer age, bufferAge() asks GLX and the window's swap shows the frame; with
 * sub-buffer copies, present() shows the changed parts itself; otherwise the age is 0 and frames
 * are drawn whole. The display and drawable are kept as raw handles, so use must end before the
 * window is destroyed.
 */
#include "hosts/glx/GlxSurfaceDamage.h"

#include "engine/base/Log.h"
#include "hosts/common/ExtensionList.h"

#include <GL/glx.h>
#include <GL/glxext.h>

namespace hosts {

namespace {

// The extensions usable on the context's screen: those both the client and the server offer.
const char* extensionsOf(Display* display, GLXContext context) {
    int screen = 0;
    // glXQueryContext returns Success, which is 0, when it works; otherwise the display's default
    // screen is used.
    if (glXQueryContext(display, context, GLX_SCREEN, &screen) != Success) {
        screen = DefaultScreen(display);
    }
    return glXQueryExtensionsString(display, screen);
}

void* copySubBufferFunction() {
    return reinterpret_cast<void*>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
}

} // namespace

GlxSurfaceDamage::GlxSurfaceDamage(void* display, unsigned long drawable, Mode mode,
                                   void* copySubBuffer)
    : display_(display), drawable_(drawable), mode_(mode), copySubBuffer_(copySubBuffer) {}

std::unique_ptr<GlxSurfaceDamage> GlxSurfaceDamage::current() {
    GLXContext context = glXGetCurrentContext();
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    // Null makes windowSurfaceDamage() go on to EGL.
    if (context == nullptr || display == nullptr || drawable == 0) {
        return nullptr;
    }
    const char* extensions = extensionsOf(display, context);
    Mode mode = Mode::WholeFrames;
    void* copy = nullptr;
    // Buffer age wins when both extensions are offered. The copy function is fetched after its
    // extension is found in the list, because glXGetProcAddressARB can return a pointer for a
    // function the driver lacks.
    if (listsExtension(extensions, "GLX_EXT_buffer_age")) {
        mode = Mode::QueriedAge;
    } else if (listsExtension(extensions, "GLX_MESA_copy_sub_buffer") &&
               (copy = copySubBufferFunction()) != nullptr) {
        mode = Mode::CopiedRegions;
    }
    engine::Log::info("GLX window: ",
                      mode == Mode::QueriedAge ? "buffer age"
                      : mode == Mode::CopiedRegions
                          ? "no buffer age; the changed pixels are copied to the window"
                          : "neither buffer age nor part copies; frames are drawn whole");
    return std::unique_ptr<GlxSurfaceDamage>(new GlxSurfaceDamage(display, drawable, mode, copy));
}

int GlxSurfaceDamage::bufferAge() const {
    // A copy leaves the back buffer intact, unlike a swap, so it still holds the previous frame.
    if (mode_ == Mode::CopiedRegions) {
        return 1;
    }
    // Stays 0 in whole-frame mode, which means that the buffer's contents cannot be reused.
    unsigned int age = 0;
    if (mode_ == Mode::QueriedAge) {
        glXQueryDrawable(static_cast<Display*>(display_), drawable_, GLX_BACK_BUFFER_AGE_EXT, &age);
    }
    return static_cast<int>(age);
}

// False leaves showing the frame to the window's swap. True means the changed rectangles were
// copied from the back buffer to the window; with no damage nothing is copied and the result is
// still true.
bool GlxSurfaceDamage::present(const std::vector<engine::PixelRect>& damage) const {
    if (mode_ != Mode::CopiedRegions) {
        return false;
    }
    auto copy = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(copySubBuffer_);
    for (const engine::PixelRect& r : damage) {
        copy(static_cast<Display*>(display_), drawable_, r.x0, r.y0, r.width(), r.height());
    }
    return true;
}

} // namespace hosts

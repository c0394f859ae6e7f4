/*
 * Finds out how old the picture in the current EGL surface's buffer is, so that a frame can redraw
 * just what changed. current() picks the way once: a pixel buffer or a preserved swap counts as
 * age 1, an age extension makes bufferAge() ask EGL, and otherwise the age is 0. Where partial
 * update is offered, setDamage() passes the changed rectangles to the driver. The object keeps raw
 * display and surface handles without owning them, so it must be used while that surface exists.
 */
#include "hosts/egl/EglSurfaceDamage.h"

#include "engine/base/Log.h"
#include "hosts/common/ExtensionList.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace hosts {

namespace {

bool offers(EGLDisplay display, const char* extension) {
    return listsExtension(eglQueryString(display, EGL_EXTENSIONS), extension);
}

// A swap leaves a pixel buffer as it is: it has only the one buffer. EGL writes its
// largest-pbuffer flag for a pixel buffer alone, and leaves the value of any other surface.
bool isPixelBuffer(EGLDisplay display, EGLSurface surface) {
    // EGL would write 0 or 1 here, so a -1 that is still there means the surface is no pixel
    // buffer.
    EGLint largest = -1;
    return eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest) == EGL_TRUE &&
           largest != -1;
}

bool preserves(EGLDisplay display, EGLSurface surface) {
    EGLint behaviour = 0;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

// A surface whose configuration allows it is asked to keep its picture through a swap. The
// browser's EGL (the web build) has no such request: its canvas is cleared after each frame.
bool askToPreserve([[maybe_unused]] EGLDisplay display, [[maybe_unused]] EGLSurface surface) {
#ifdef __EMSCRIPTEN__
    return false;
#else
    EGLint configId = 0;
    EGLint count = 0;
    EGLConfig config = nullptr;
    EGLint surfaceType = 0;
    if (eglQuerySurface(display, surface, EGL_CONFIG_ID, &configId) != EGL_TRUE) {
        return false;
    }
    // A lookup by config id ignores other criteria, so it finds the one configuration the surface
    // was made with.
    const EGLint byId[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    // The surface type is checked before the request because eglSurfaceAttrib fails on a
    // configuration without the preserved bit.
    if (eglChooseConfig(display, byId, &config, 1, &count) != EGL_TRUE || count != 1 ||
        eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &surfaceType) != EGL_TRUE ||
        (surfaceType & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) == 0) {
        return false;
    }
    // The setting is read back, so a request that was accepted but had no effect does not count.
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) ==
               EGL_TRUE &&
           preserves(display, surface);
#endif
}

} // namespace

EglSurfaceDamage EglSurfaceDamage::current() {
    EglSurfaceDamage found;
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    // The object returned here has Age::Unknown and no function pointer, so bufferAge() gives 0
    // and setDamage() returns, both without using the null handles.
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        engine::Log::info("no EGL surface current: frames are drawn whole");
        return found;
    }
    found.display_ = display;
    found.surface_ = surface;
    // The order matters: askToPreserve changes the surface, so it runs last, when there is no
    // pixel buffer, no age extension and no preserved swap already.
    if (isPixelBuffer(display, surface)) {
        found.age_ = Age::Preserved;
    } else if (offers(display, "EGL_EXT_buffer_age") || offers(display, "EGL_KHR_partial_update")) {
        found.age_ = Age::Queried;
    } else if (preserves(display, surface) || askToPreserve(display, surface)) {
        found.age_ = Age::Preserved;
    }
    // eglGetProcAddress may return a pointer even for a function the display does not support, so
    // the extension is checked first.
    if (offers(display, "EGL_KHR_partial_update")) {
        found.setDamageRegion_ =
            reinterpret_cast<void*>(eglGetProcAddress("eglSetDamageRegionKHR"));
    }
    engine::Log::info("EGL surface: ",
                      found.age_ == Age::Queried     ? "buffer age"
                      : found.age_ == Age::Preserved ? "preserved swap"
                                                     : "no buffer age, no preserved swap",
                      found.setDamageRegion_ != nullptr ? ", partial update" : "");
    return found;
}

int EglSurfaceDamage::bufferAge() const {
    if (age_ == Age::Preserved) {
        return 1;
    }
    EGLint age = 0;
    // Both extensions use the same value for the age attribute, so one query serves either. An age
    // of 2 means the buffer holds the frame before last; 0 means its contents are undefined and
    // the whole frame must be drawn.
    if (age_ != Age::Queried ||
        eglQuerySurface(display_, surface_, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE) {
        return 0;
    }
    return age;
}

void EglSurfaceDamage::setDamage(const std::vector<engine::PixelRect>& damage) const {
    if (setDamageRegion_ == nullptr) {
        return;
    }
    // Each rectangle takes four integers while the call wants the number of rectangles: two
    // rectangles make 8 integers and a count of 2.
    std::vector<EGLint> rects;
    rects.reserve(damage.size() * 4);
    for (const engine::PixelRect& r : damage) {
        rects.insert(rects.end(), {r.x0, r.y0, r.width(), r.height()});
    }
    auto set = reinterpret_cast<PFNEGLSETDAMAGEREGIONKHRPROC>(setDamageRegion_);
    if (set(display_, surface_, rects.data(), static_cast<EGLint>(damage.size())) != EGL_TRUE) {
        engine::Log::warning("the EGL surface refused a frame's damage region: the driver takes "
                             "the whole surface as changed");
    }
}

} // namespace hosts

/*
 * Tries GLX first, since that lookup returns null without a current GLX context, and otherwise
 * returns the EGL object, which is made even when no surface is current.
 */
#include "hosts/desktop/WindowSurfaceDamage.h"

#include "hosts/egl/EglSurfaceDamage.h"
#include "hosts/glx/GlxSurfaceDamage.h"

namespace hosts {

std::unique_ptr<SurfaceDamage> windowSurfaceDamage() {
    if (std::unique_ptr<GlxSurfaceDamage> glx = GlxSurfaceDamage::current()) {
        return glx;
    }
    return std::make_unique<EglSurfaceDamage>(EglSurfaceDamage::current());
}

} // namespace hosts

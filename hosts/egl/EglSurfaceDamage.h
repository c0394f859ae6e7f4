#pragma once

#include "hosts/common/SurfaceDamage.h"

#include <vector>

namespace hosts {

// The EGL window surface current on this thread. A surface of another API (a GLX window) or
// one whose EGL offers neither the buffer's age nor a preserved swap knows no age: it takes
// whole frames.
class EglSurfaceDamage final : public SurfaceDamage {
public:
    // Reads the current display and draw surface and what their EGL offers. Where buffers are
    // not preserved and have no known age, it asks for a preserved swap when the surface's
    // configuration allows one.
    static EglSurfaceDamage current();

    bool knowsAge() const override { return age_ != Age::Unknown; }
    int bufferAge() const override;
    // EGL_KHR_partial_update, so the driver may leave the other pixels alone. Nothing without
    // the extension.
    void setDamage(const std::vector<engine::PixelRect>& damage) const override;
    // The window's swap shows an EGL surface's frame.
    bool present(const std::vector<engine::PixelRect>&) const override { return false; }

private:
    enum class Age { Unknown, Queried, Preserved };
    void* display_ = nullptr;
    void* surface_ = nullptr;
    Age age_ = Age::Unknown;
    void* setDamageRegion_ = nullptr;
};

} // namespace hosts

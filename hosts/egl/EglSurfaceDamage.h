#pragma once

#include "engine/render/PixelRect.h"

#include <vector>

namespace hosts {

// What partial frames need of the EGL window surface current on this thread: how many frames
// old the back buffer's picture is, and a way to tell the driver which pixels the next frame
// changes. A surface of another API (a GLX window) or one whose EGL offers neither the buffer's
// age nor a preserved swap knows no age: it takes whole frames, or a picture kept elsewhere.
class EglSurfaceDamage {
public:
    // Reads the current display and draw surface and what their EGL offers. Where buffers are
    // not preserved and have no known age, it asks for a preserved swap when the surface's
    // configuration allows one.
    static EglSurfaceDamage current();

    // Whether bufferAge can say anything other than 0.
    bool knowsAge() const { return age_ != Age::Unknown; }
    // Frames since the back buffer was the one shown (1: the last frame); 0 when what it holds
    // is unknown and the next frame must be drawn whole.
    int bufferAge() const;
    // Before drawing: the frame will change only `damage` (EGL_KHR_partial_update, so the
    // driver may leave the other pixels alone). Nothing without the extension.
    void setDamage(const std::vector<engine::PixelRect>& damage) const;

private:
    enum class Age { Unknown, Queried, Preserved };
    void* display_ = nullptr;
    void* surface_ = nullptr;
    Age age_ = Age::Unknown;
    void* setDamageRegion_ = nullptr;
};

} // namespace hosts

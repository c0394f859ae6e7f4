#pragma once

#include "hosts/common/SurfaceDamage.h"

#include <memory>

namespace hosts {

// The window of the GLX context current on this thread (what SDL opens on an X11 desktop).
// Where GLX tells the back buffer's age, frames are drawn into it and swapped. Where it offers
// only copies of part of the back buffer (Mesa's software GL on most X servers), the back
// buffer is never swapped: it keeps the last frame, each frame draws again only what changed
// and copies those pixels to the window. With neither, frames are drawn whole.
class GlxSurfaceDamage final : public SurfaceDamage {
public:
    // Nothing when no GLX context is current.
    static std::unique_ptr<GlxSurfaceDamage> current();

    bool knowsAge() const override { return mode_ != Mode::WholeFrames; }
    int bufferAge() const override;
    // GLX has no way to say beforehand which pixels will change.
    void setDamage(const std::vector<engine::PixelRect>&) const override {}
    bool present(const std::vector<engine::PixelRect>& damage) const override;

private:
    enum class Mode { WholeFrames, QueriedAge, CopiedRegions };
    GlxSurfaceDamage(void* display, unsigned long drawable, Mode mode, void* copySubBuffer);

    void* display_;
    unsigned long drawable_;
    Mode mode_;
    void* copySubBuffer_;
};

} // namespace hosts

#pragma once

#include "engine/render/PixelRect.h"

#include <vector>

namespace hosts {

// What partial frames need of the window surface a frame is drawn into: how many frames old
// its back buffer's picture is, a way to tell the driver beforehand which pixels the next
// frame changes, and, for a surface that shows a frame by copying only those pixels, the copy.
class SurfaceDamage {
public:
    virtual ~SurfaceDamage() = default;

    // Whether bufferAge can say anything other than 0.
    virtual bool knowsAge() const = 0;
    // Frames since the back buffer was the one shown (1: the last frame); 0 when what it holds
    // is unknown and the next frame must be drawn whole.
    virtual int bufferAge() const = 0;
    // Before drawing: the frame will change only `damage`.
    virtual void setDamage(const std::vector<engine::PixelRect>& damage) const = 0;
    // After drawing: shows the frame, whose changed pixels are `damage`. False when the surface
    // leaves that to the window's swap.
    virtual bool present(const std::vector<engine::PixelRect>& damage) const = 0;
};

} // namespace hosts

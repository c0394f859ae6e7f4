#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture;

// What nodes draw on. Coordinates are world points; the canvas maps them to pixels.
class Canvas {
public:
    virtual ~Canvas() = default;

    // The texture rectangle `source` (texture pixels, y down from the top row) drawn over the
    // rectangle `quad` in node space under `nodeToWorld`, tinted by `colour` (its alpha is the
    // opacity). A null texture draws a plain colour.
    virtual void drawQuad(const Texture* texture, const Rect& source, const Rect& quad,
                          const Affine& nodeToWorld, Colour4 colour) = 0;
    // Clips drawing to a world rectangle until the matching popClip; clips nest by
    // intersection.
    virtual void pushClip(const Rect& world) = 0;
    virtual void popClip() = 0;
};

} // namespace engine

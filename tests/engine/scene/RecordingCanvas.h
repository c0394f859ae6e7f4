/*
 * Stores draw calls in memory so that tests can compare pictures without a renderer. Rectangles
 * stay in node space beside their matrix, and clips are ignored, so clipped quads are recorded
 * whole.
 */
#pragma once

#include "engine/render/Canvas.h"

#include <vector>

namespace engine {

// Keeps every quad drawn on it, in order.
class RecordingCanvas : public Canvas {
public:
    struct Quad {
        // Not owned: compare it by address only, unless the texture is known to be alive.
        const Texture* texture;
        Rect source;
        Rect quad;
        Affine nodeToWorld;
        Colour4 colour;
        Point worldOrigin() const { return nodeToWorld.apply(quad.origin); }
    };

    void drawQuad(const Texture* texture, const Rect& source, const Rect& quad,
                  const Affine& nodeToWorld, Colour4 colour) override {
        quads.push_back({texture, source, quad, nodeToWorld, colour});
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}

    std::vector<Quad> quads;
};

} // namespace engine

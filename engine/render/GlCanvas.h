#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/GlProgram.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The OpenGL ES 2.0 canvas. Needs a current GL context while it is used.
//
// A frame: beginFrame (viewport, clear), the scene's drawQuad/pushClip/popClip calls, endFrame.
// Consecutive quads that share a texture (plain-colour quads share a white one) go out in one
// draw call; a change of texture or clip, a full batch or endFrame sends them.
// Blending is premultiplied alpha throughout: pixels are premultiplied when uploaded and the
// tint colour is premultiplied by its opacity.
class GlCanvas : public Canvas {
public:
    GlCanvas();
    ~GlCanvas() override;
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    // World points (0, 0) to `worldPoints` fill the pixels from `pixelOrigin` at
    // `contentScale` pixels per point; the whole framebuffer is cleared to `clear` first.
    void beginFrame(Size worldPoints, float contentScale, Point pixelOrigin = {},
                    Colour4 clear = {0, 0, 0, 255});
    void endFrame();
    // Draw calls since beginFrame; after endFrame, those of the whole frame.
    int drawCalls() const { return drawCalls_; }

    void drawQuad(const Texture* texture, const Rect& source, const Rect& quad,
                  const Affine& nodeToWorld, Colour4 colour) override;
    void pushClip(const Rect& world) override;
    void popClip() override;

    // The GL context was lost and a new one is current: make the canvas's own GL objects
    // again. Textures are forgotten through Texture::forgetAllGlNames.
    void recreateGlObjects();

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    void createGlObjects();
    void destroyGlObjects();
    unsigned glNameFor(const Texture* texture);
    void flush();
    void applyClip();

    std::unique_ptr<GlProgram> program_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned whiteTexture_ = 0;

    Size world_;
    float scale_ = 1;
    Point origin_;
    std::vector<Rect> clips_;
    std::vector<Vertex> vertices_;
    unsigned batchTexture_ = 0;
    int drawCalls_ = 0;
};

} // namespace engine

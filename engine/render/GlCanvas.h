#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/GlProgram.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RecordedQuad.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace engine {

// The OpenGL ES 2.0 canvas. Needs a current GL context while it is used.
//
// A frame:
//   1. beginFrame (a whole frame) or beginPartialFrame (only what changed);
//   2. the scene's drawQuad/pushClip/popClip calls are recorded, nothing is drawn yet;
//   3. endFrame draws. A whole frame clears the framebuffer and draws every quad. A partial
//      frame compares the quads with those of the frame the framebuffer still shows and, in
//      each rectangle where they differ (FrameDamage), clears and draws again under a scissor;
//      every other pixel is left as it is, and is what a whole frame would draw there.
// Consecutive quads that share a texture and a scissor (plain-colour quads share a white
// texture) go out in one draw call.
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
    // As beginFrame, into a framebuffer that still holds what this canvas drew `age` frames
    // ago (1: the last frame; 0: nothing known). A frame whose picture is not kept, or that
    // differs in size, scale, place or clear colour, is drawn whole.
    void beginPartialFrame(Size worldPoints, float contentScale, Point pixelOrigin = {},
                           Colour4 clear = {0, 0, 0, 255}, int age = 1);
    // After the scene's calls, before endFrame: the pixels endFrame will draw again, for a host
    // that tells its surface beforehand (the whole viewport for a whole frame; none when the
    // framebuffer already holds this frame).
    const std::vector<PixelRect>& damage();
    // After the scene's calls: a partial frame that is the last one drawn, quad for quad. A
    // host that then shows nothing new drops it instead of ending it: nothing is drawn and
    // nothing kept, so the framebuffers' ages still count from the frame before.
    bool repeatsLastFrame() const;
    void dropFrame();
    void endFrame();
    // Draw calls since beginFrame; after endFrame, those of the whole frame.
    int drawCalls() const { return drawCalls_; }
    // After endFrame: whether the frame was drawn whole, and else the rectangles drawn again
    // (none when nothing changed).
    bool lastFrameWasWhole() const { return lastWhole_; }
    const std::vector<PixelRect>& lastDamage() const { return lastDamage_; }
    // How many frames back a partial frame can start from.
    static constexpr int kMaxAge = 3;

    void drawQuad(const Texture* texture, const Rect& source, const Rect& quad,
                  const Affine& nodeToWorld, Colour4 colour) override;
    void pushClip(const Rect& world) override;
    void popClip() override;

    // The GL context was lost and a new one is current: make the canvas's own GL objects
    // again. Textures are forgotten through Texture::forgetAllGlNames.
    void recreateGlObjects();

private:
    struct Frame {
        Size world;
        float scale = 1;
        Point origin;
        Colour4 clear;
        std::vector<RecordedQuad> quads;
        bool sameViewAs(const Frame& o) const {
            return world == o.world && scale == o.scale && origin == o.origin &&
                   clear.r == o.clear.r && clear.g == o.clear.g && clear.b == o.clear.b &&
                   clear.a == o.clear.a;
        }
    };
    void start(Size worldPoints, float contentScale, Point pixelOrigin, Colour4 clear, int age);
    void createGlObjects();
    void destroyGlObjects();
    unsigned glNameFor(const Texture* texture);
    PixelRect viewport() const;
    PixelRect clipScissor() const;
    PixelRect quadBounds(const RecordedQuad& quad) const;
    void plan();
    void drawWhole();
    void drawDamage();
    void drawWithin(const PixelRect& within);
    void setScissor(const PixelRect& scissor);
    void flush();

    std::unique_ptr<GlProgram> program_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned whiteTexture_ = 0;

    Frame frame_;
    int age_ = 0;
    std::vector<Rect> clips_;
    // The last frames drawn, newest first, while their framebuffers may still show them.
    std::deque<Frame> kept_;
    // damage() was worked out for the frame being recorded.
    bool planned_ = false;
    bool lastWhole_ = true;
    std::vector<PixelRect> lastDamage_;

    std::vector<RecordedQuad::Vertex> vertices_;
    unsigned batchTexture_ = 0;
    PixelRect batchScissor_;
    PixelRect appliedScissor_;
    int drawCalls_ = 0;
};

} // namespace engine

/*
 * Turns the scene's calls into a list of quads that are ready to draw, and at the end of the frame
 * sends them to GL in batches. drawQuad settles texture coordinates, colour, scissor and pixel
 * bounds at once, so frame_ needs neither the textures nor the clip stack later. plan() sets that
 * list against an older one in kept_ and picks the whole frame or some rectangles; both ways go
 * through drawWithin, which fills vertices_ and calls flush. The clip stack, the plan and the
 * batch are shared state, so the order is a begin call, the scene's calls, damage() if wanted,
 * then endFrame or dropFrame.
 */
#include "engine/render/GlCanvas.h"

#include "engine/base/Log.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/GlErrorCheck.h"
#include "engine/render/GlTextureUpload.h"
#include "engine/render/RenderClient.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// Quads per draw call at most: four vertices each must stay addressable by 16-bit indices.
constexpr std::size_t kMaxQuads = 4096;
// The scissor of a quad under no clip: more than any framebuffer.
constexpr PixelRect kUnclipped{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28};

std::uint8_t premultiply(std::uint8_t c, std::uint8_t a) {
    return static_cast<std::uint8_t>((c * a + 127) / 255);
}

// Rectangles that do not meet give a size of zero, not a negative one: 0..10 with 20..30 is x 20,
// width 0. Cutting that again keeps it empty.
Rect intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX());
    float y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX());
    float y1 = std::min(a.maxY(), b.maxY());
    return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

// Clamps before the cast, since converting a double that does not fit an int is undefined. The
// limits are those of kUnclipped.
int pixel(double value) {
    return static_cast<int>(std::clamp(value, -double(1 << 28), double(1 << 28)));
}

} // namespace

GlCanvas::GlCanvas() {
    createGlObjects();
    // drawWithin flushes at this many vertices, so a batch never has to grow the vector.
    vertices_.reserve(kMaxQuads * 4);
}

GlCanvas::~GlCanvas() {
    destroyGlObjects();
}

void GlCanvas::createGlObjects() {
    program_ = std::make_unique<GlProgram>();
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        // The last quad starts at 4095 * 4 = 16380, so its highest index is 16383. Quad 1 gets 4,
        // 5, 6, 6, 5, 7.
        auto v = static_cast<GLushort>(q * 4);
        for (GLushort i : {0, 1, 2, 2, 1, 3}) {
            indices.push_back(static_cast<GLushort>(v + i));
        }
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    // The default minifying filter expects mipmaps; without them the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    checkGlErrors("the upload of the white texture");
}

void GlCanvas::destroyGlObjects() {
    program_.reset();
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteTextures(1, &whiteTexture_);
    // drawQuad takes 0 as no texture, and GL ignores 0 when deleting.
    vertexBuffer_ = indexBuffer_ = whiteTexture_ = 0;
}

void GlCanvas::recreateGlObjects() {
    // The old names died with the old context; deleting them would hit the new one.
    program_->abandon();
    vertexBuffer_ = indexBuffer_ = whiteTexture_ = 0;
    vertices_.clear();
    // Storing the new program destroys the abandoned one, whose destructor then finds no name to
    // delete.
    createGlObjects();
    // Whatever was on the lost surface is gone.
    kept_.clear();
    RenderClient::tellPictureChanged();
}

// --- Recording --------------------------------------------------------------------------------

void GlCanvas::beginFrame(Size worldPoints, float contentScale, Point pixelOrigin, Colour4 clear) {
    start(worldPoints, contentScale, pixelOrigin, clear, 0);
}

void GlCanvas::beginPartialFrame(Size worldPoints, float contentScale, Point pixelOrigin,
                                 Colour4 clear, int age) {
    start(worldPoints, contentScale, pixelOrigin, clear, age);
}

void GlCanvas::start(Size worldPoints, float contentScale, Point pixelOrigin, Colour4 clear,
                     int age) {
    frame_.world = worldPoints;
    frame_.scale = contentScale;
    frame_.origin = pixelOrigin;
    frame_.clear = clear;
    frame_.quads.clear();
    age_ = age;
    // Without this reset endFrame would draw the damage planned for the frame before.
    planned_ = false;
    clips_.clear();
    drawCalls_ = 0;
}

// Regions share the GL texture of their page, which is uploaded the first time one of them is
// drawn. The result is 0 when the page has no valid pixels, and drawQuad then leaves the quad out.
unsigned GlCanvas::glNameFor(const Texture* texture) {
    if (texture == nullptr) {
        return whiteTexture_;
    }
    const Texture& page = texture->page();
    unsigned name = page.glName();
    return name != 0 ? name : uploadTexture(page);
}

void GlCanvas::drawQuad(const Texture* texture, const Rect& source, const Rect& quad,
                        const Affine& nodeToWorld, Colour4 colour) {
    unsigned name = glNameFor(texture);
    // With premultiplied blending a quad of alpha 0 changes no pixel. Left unrecorded, it cannot
    // count as damage either.
    if (name == 0 || colour.a == 0) {
        return;
    }
    RecordedQuad recorded;
    recorded.glName = name;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture != nullptr) {
        // A region's rectangle is on its page, moved by where the region lies there.
        const Texture& page = texture->page();
        const Point at = texture->originOnPage();
        const auto w = static_cast<float>(page.pixelWidth());
        const auto h = static_cast<float>(page.pixelHeight());
        // On a page 256 pixels wide, a region at x 64 with source 0..32 gets u from 0.25 to 0.375.
        u0 = (at.x + source.minX()) / w;
        u1 = (at.x + source.maxX()) / w;
        v0 = (at.y + source.minY()) / h; // top row of the source
        v1 = (at.y + source.maxY()) / h;
        recorded.texture = page.serial();
    }
    std::uint8_t a = colour.a;
    std::uint8_t r = premultiply(colour.r, a), g = premultiply(colour.g, a),
                 b = premultiply(colour.b, a);
    // Order: bottom-left, bottom-right, top-left, top-right (two triangles 0-1-2, 2-1-3).
    const Point corners[4] = {{quad.minX(), quad.minY()},
                              {quad.maxX(), quad.minY()},
                              {quad.minX(), quad.maxY()},
                              {quad.maxX(), quad.maxY()}};
    const float us[4] = {u0, u1, u0, u1};
    // World y runs up and texture y down, so the bottom corners take v1, the lower edge of the
    // source.
    const float vs[4] = {v1, v1, v0, v0};
    for (std::size_t i = 0; i < 4; ++i) {
        Point p = nodeToWorld.apply(corners[i]);
        recorded.corners[i] = {p.x, p.y, us[i], vs[i], r, g, b, a};
    }
    // Taken now because the clip stack will have changed by the time endFrame draws.
    recorded.scissor = clipScissor();
    recorded.bounds = quadBounds(recorded);
    // A quad outside its clip draws no pixel, in a whole frame or a partial one.
    if (!recorded.bounds.empty()) {
        frame_.quads.push_back(recorded);
    }
}

void GlCanvas::pushClip(const Rect& world) {
    // Each entry is already cut to those below it, so back() alone is the clip in force and a pop
    // brings back the outer one.
    clips_.push_back(clips_.empty() ? world : intersection(clips_.back(), world));
}

void GlCanvas::popClip() {
    if (clips_.empty()) {
        Log::warning("clip popped with none pushed: ignored");
        return;
    }
    clips_.pop_back();
}

PixelRect GlCanvas::viewport() const {
    const auto x = static_cast<int>(std::lround(frame_.origin.x));
    const auto y = static_cast<int>(std::lround(frame_.origin.y));
    return {x, y, x + static_cast<int>(std::lround(frame_.world.width * frame_.scale)),
            y + static_cast<int>(std::lround(frame_.world.height * frame_.scale))};
}

// Rounds each edge by itself, not the size, so clips that share an edge meet at the same pixel. At
// scale 1.5 and origin 0, points 1 to 3 become pixels 2 to 5, the end not included.
PixelRect GlCanvas::clipScissor() const {
    if (clips_.empty()) {
        return kUnclipped;
    }
    const Rect& c = clips_.back();
    const Point o = frame_.origin;
    const float s = frame_.scale;
    PixelRect r{pixel(std::lround(o.x + c.minX() * s)), pixel(std::lround(o.y + c.minY() * s)),
                pixel(std::lround(o.x + c.maxX() * s)), pixel(std::lround(o.y + c.maxY() * s))};
    // glScissor refuses a negative width or height.
    r.x1 = std::max(r.x0, r.x1);
    r.y1 = std::max(r.y0, r.y1);
    return r;
}

// A pixel more on each side than the corners reach: the box holds every pixel whose centre
// the two triangles can cover.
PixelRect GlCanvas::quadBounds(const RecordedQuad& quad) const {
    // A rotation or mirroring can put any corner outermost, so all four are looked at.
    double x0 = quad.corners[0].x, x1 = x0, y0 = quad.corners[0].y, y1 = y0;
    for (const RecordedQuad::Vertex& v : quad.corners) {
        x0 = std::min<double>(x0, v.x);
        x1 = std::max<double>(x1, v.x);
        y0 = std::min<double>(y0, v.y);
        y1 = std::max<double>(y1, v.y);
    }
    const Point o = frame_.origin;
    const double s = frame_.scale;
    // At scale 1 and origin 0, corners from 10.2 to 20.5 give 9 to 22.
    PixelRect box{pixel(std::floor(o.x + x0 * s) - 1), pixel(std::floor(o.y + y0 * s) - 1),
                  pixel(std::ceil(o.x + x1 * s) + 1), pixel(std::ceil(o.y + y1 * s) + 1)};
    return box.intersection(quad.scissor).intersection(viewport());
}

// --- Drawing ----------------------------------------------------------------------------------

const std::vector<PixelRect>& GlCanvas::damage() {
    // This fixes the plan for the frame: quads recorded after it would not be in the damage that
    // endFrame uses.
    plan();
    return lastDamage_;
}

bool GlCanvas::repeatsLastFrame() const {
    auto sameQuad = [](const RecordedQuad& a, const RecordedQuad& b) { return a.looksLike(b); };
    // Looks at the newest kept frame whatever the age, which here only tells a partial frame from
    // a whole one. Given both ends, std::equal also answers false for lists of different length.
    return age_ > 0 && !kept_.empty() && kept_.front().sameViewAs(frame_) &&
           std::equal(kept_.front().quads.begin(), kept_.front().quads.end(), frame_.quads.begin(),
                      frame_.quads.end(), sameQuad);
}

void GlCanvas::dropFrame() {
    clips_.clear();
    frame_ = Frame{};
}

void GlCanvas::plan() {
    if (planned_) {
        return;
    }
    planned_ = true;
    const auto age = static_cast<std::size_t>(age_);
    // Age 1 is kept_[0], the newest; age 3 with only two frames kept means a whole frame. The view
    // must match too, because vertices are in world points and equal quads at another scale cover
    // other pixels.
    lastWhole_ = !(age_ > 0 && age <= kept_.size() && kept_[age - 1].sameViewAs(frame_));
    lastDamage_ = lastWhole_ ? std::vector<PixelRect>{viewport()}
                             : frameDamage(kept_[age - 1].quads, frame_.quads);
}

void GlCanvas::endFrame() {
    if (!clips_.empty()) {
        Log::warning(clips_.size(), " clip(s) still pushed at the end of the frame: dropped");
        clips_.clear();
    }
    plan();
    // Quads overlap in the order they were recorded, and a mirroring transform reverses their
    // winding, so depth testing or culling could lose some.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // Must agree with the GL state just set, since setScissor skips whatever it believes is in
    // force.
    appliedScissor_ = kUnclipped;
    const PixelRect view = viewport();
    glViewport(view.x0, view.y0, view.width(), view.height());
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha. White at alpha 128 is 128, and over white it
    // gives 128 + 127 = 255.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->use(frame_.world.width, frame_.world.height);
    glActiveTexture(GL_TEXTURE0);
    // flush uploads to and draws from whatever is bound here, without binding the buffers again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(GlProgram::kPosition);
    glEnableVertexAttribArray(GlProgram::kTexCoord);
    glEnableVertexAttribArray(GlProgram::kColour);
    glClearColor(frame_.clear.r / 255.f, frame_.clear.g / 255.f, frame_.clear.b / 255.f,
                 frame_.clear.a / 255.f);

    if (lastWhole_) {
        drawWhole();
    } else {
        drawDamage();
    }
    glDisable(GL_SCISSOR_TEST);
    // Kept even when nothing had to be drawn, so that ages count ended frames. The fourth frame
    // pushes out the oldest.
    kept_.push_front(std::move(frame_));
    frame_ = Frame{};
    if (kept_.size() > static_cast<std::size_t>(kMaxAge)) {
        kept_.pop_back();
    }
}

void GlCanvas::drawWhole() {
    // glClear ignores the viewport, so with the scissor off it also clears the pixels around the
    // picture.
    glClear(GL_COLOR_BUFFER_BIT);
    drawWithin(kUnclipped);
}

void GlCanvas::drawDamage() {
    for (const PixelRect& damage : lastDamage_) {
        // Must come before the clear, which obeys the scissor; the last batch of the previous
        // rectangle may have left a narrower one.
        setScissor(damage);
        glClear(GL_COLOR_BUFFER_BIT);
        drawWithin(damage);
    }
}

// Every quad that reaches into `within`, in order, under its own scissor cut to `within`.
void GlCanvas::drawWithin(const PixelRect& within) {
    vertices_.clear();
    // No recorded quad has the name 0, so the first one always opens a new batch.
    batchTexture_ = 0;
    for (const RecordedQuad& quad : frame_.quads) {
        if (!quad.bounds.overlaps(within)) {
            continue;
        }
        const PixelRect scissor = quad.scissor.intersection(within);
        // Only neighbours are joined, because reordering blended quads would change the picture:
        // textures A, A, B, A take three draw calls.
        if (quad.glName != batchTexture_ || !(scissor == batchScissor_) ||
            vertices_.size() >= kMaxQuads * 4) {
            // Runs before the batch fields change, as it draws with the old texture and scissor.
            flush();
            batchTexture_ = quad.glName;
            batchScissor_ = scissor;
        }
        vertices_.insert(vertices_.end(), quad.corners.begin(), quad.corners.end());
    }
    flush();
}

// kUnclipped stands for the scissor test being off, so moving to or from it switches the test as
// well.
void GlCanvas::setScissor(const PixelRect& scissor) {
    if (scissor == appliedScissor_) {
        return;
    }
    if (scissor == kUnclipped) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        if (appliedScissor_ == kUnclipped) {
            glEnable(GL_SCISSOR_TEST);
        }
        glScissor(scissor.x0, scissor.y0, scissor.width(), scissor.height());
    }
    appliedScissor_ = scissor;
}

void GlCanvas::flush() {
    if (vertices_.empty()) {
        return;
    }
    setScissor(batchScissor_);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    using Vertex = RecordedQuad::Vertex;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // The pointers are offsets into the bound vertex buffer.
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(GlProgram::kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    // Four vertices make six indices: 3 quads are 12 vertices and 18 indices. The null pointer is
    // offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                   nullptr);
    checkGlErrors("a draw call");
    ++drawCalls_;
    vertices_.clear();
}

} // namespace engine

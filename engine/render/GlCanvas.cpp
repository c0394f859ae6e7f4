#include "engine/render/GlCanvas.h"

#include "engine/base/Log.h"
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

std::uint8_t premultiply(std::uint8_t c, std::uint8_t a) {
    return static_cast<std::uint8_t>((c * a + 127) / 255);
}

Rect intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX());
    float y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX());
    float y1 = std::min(a.maxY(), b.maxY());
    return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

} // namespace

GlCanvas::GlCanvas() {
    createGlObjects();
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
    vertexBuffer_ = indexBuffer_ = whiteTexture_ = 0;
}

void GlCanvas::recreateGlObjects() {
    // The old names died with the old context; deleting them would hit the new one.
    program_->abandon();
    vertexBuffer_ = indexBuffer_ = whiteTexture_ = 0;
    vertices_.clear();
    createGlObjects();
    // Whatever was on the lost surface is gone.
    RenderClient::tellPictureChanged();
}

void GlCanvas::beginFrame(Size worldPoints, float contentScale, Point pixelOrigin, Colour4 clear) {
    world_ = worldPoints;
    scale_ = contentScale;
    origin_ = pixelOrigin;
    clips_.clear();
    vertices_.clear();
    batchTexture_ = 0;
    drawCalls_ = 0;

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glClearColor(clear.r / 255.f, clear.g / 255.f, clear.b / 255.f, clear.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(static_cast<GLint>(std::lround(origin_.x)),
               static_cast<GLint>(std::lround(origin_.y)),
               static_cast<GLsizei>(std::lround(world_.width * scale_)),
               static_cast<GLsizei>(std::lround(world_.height * scale_)));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    program_->use(world_.width, world_.height);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(GlProgram::kPosition);
    glEnableVertexAttribArray(GlProgram::kTexCoord);
    glEnableVertexAttribArray(GlProgram::kColour);
}

void GlCanvas::endFrame() {
    flush();
    if (!clips_.empty()) {
        Log::warning(clips_.size(), " clip(s) still pushed at the end of the frame: dropped");
    }
    glDisable(GL_SCISSOR_TEST);
    clips_.clear();
}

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
    if (name == 0 || colour.a == 0) {
        return;
    }
    if (name != batchTexture_ || vertices_.size() >= kMaxQuads * 4) {
        flush();
        batchTexture_ = name;
    }
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture != nullptr) {
        // A region's rectangle is on its page, moved by where the region lies there.
        const Texture& page = texture->page();
        const Point at = texture->originOnPage();
        const auto w = static_cast<float>(page.pixelWidth());
        const auto h = static_cast<float>(page.pixelHeight());
        u0 = (at.x + source.minX()) / w;
        u1 = (at.x + source.maxX()) / w;
        v0 = (at.y + source.minY()) / h; // top row of the source
        v1 = (at.y + source.maxY()) / h;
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
    const float vs[4] = {v1, v1, v0, v0};
    for (int i = 0; i < 4; ++i) {
        Point p = nodeToWorld.apply(corners[i]);
        vertices_.push_back({p.x, p.y, us[i], vs[i], r, g, b, a});
    }
}

void GlCanvas::flush() {
    if (vertices_.empty()) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(GlProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(GlProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(GlProgram::kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                   nullptr);
    checkGlErrors("a draw call");
    ++drawCalls_;
    vertices_.clear();
}

void GlCanvas::pushClip(const Rect& world) {
    flush();
    clips_.push_back(clips_.empty() ? world : intersection(clips_.back(), world));
    applyClip();
}

void GlCanvas::popClip() {
    if (clips_.empty()) {
        Log::warning("clip popped with none pushed: ignored");
        return;
    }
    flush();
    clips_.pop_back();
    applyClip();
}

void GlCanvas::applyClip() {
    if (clips_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& c = clips_.back();
    auto x0 = std::lround(origin_.x + c.minX() * scale_);
    auto y0 = std::lround(origin_.y + c.minY() * scale_);
    auto x1 = std::lround(origin_.x + c.maxX() * scale_);
    auto y1 = std::lround(origin_.y + c.maxY() * scale_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(x0), static_cast<GLint>(y0),
              static_cast<GLsizei>(std::max(0L, x1 - x0)),
              static_cast<GLsizei>(std::max(0L, y1 - y0)));
}

} // namespace engine

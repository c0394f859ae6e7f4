/*
 * Renders into a texture-backed framebuffer through one hidden SDL window and GL ES 2 context that
 * all instances share. create fetches that context, makes it current, checks the size against the
 * driver's limit and builds the texture and framebuffer, which the new object then owns and its
 * destructor deletes. Because the context is shared, bind has to run before drawing whenever
 * another instance may have been bound since. readPixels does this itself, and writePng goes
 * through readPixels.
 */
#include "hosts/offscreen/OffscreenContext.h"

#include "engine/render/GlErrorCheck.h"
#include "engine/render/Image.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <cstring>

namespace hosts {

namespace {

// A failure is kept as a null context with its reason, so every later create reports the same
// error without trying again.
struct SharedContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string error;
};

SharedContext makeSharedContext() {
    SharedContext shared;
    // Override priority beats a driver named in the environment. The hint has to be set before the
    // video subsystem starts, since that is when SDL picks its driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        shared.error = std::string("SDL offscreen video: ") + SDL_GetError();
        return shared;
    }
    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    shared.window =
        SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (shared.window == nullptr) {
        shared.error = std::string("SDL offscreen window: ") + SDL_GetError();
        return shared;
    }
    shared.context = SDL_GL_CreateContext(shared.window);
    if (shared.context == nullptr) {
        shared.error = std::string("GL ES 2 context: ") + SDL_GetError();
    }
    return shared;
}

// Made on first use and deliberately never destroyed (see the header).
const SharedContext& sharedContext() {
    static const SharedContext* shared = new SharedContext(makeSharedContext());
    return *shared;
}

} // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int widthPixels, int heightPixels,
                                                           std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) {
            *error = std::move(reason);
        }
        return nullptr;
    };
    const SharedContext& shared = sharedContext();
    if (shared.context == nullptr) {
        return fail(shared.error);
    }
    if (SDL_GL_MakeCurrent(shared.window, shared.context) != 0) {
        return fail(std::string("GL make current: ") + SDL_GetError());
    }
    // The limit can be asked for only while a context is current, hence after SDL_GL_MakeCurrent.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (widthPixels <= 0 || heightPixels <= 0 || widthPixels > maxSize || heightPixels > maxSize) {
        return fail("offscreen framebuffer size out of range");
    }
    GLuint colour = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    // The default minifying filter expects mipmaps, and this texture has only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, widthPixels, heightPixels, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    engine::checkGlErrors("the offscreen framebuffer's texture");
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // No object exists yet to own the two GL names, so this path deletes them by hand.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &colour);
        return fail("offscreen framebuffer incomplete");
    }
    return std::unique_ptr<OffscreenContext>(
        new OffscreenContext(widthPixels, heightPixels, framebuffer, colour));
}

OffscreenContext::OffscreenContext(int width, int height, unsigned framebuffer, unsigned colour)
    : width_(width), height_(height), framebuffer_(framebuffer), colour_(colour) {
    bind();
}

OffscreenContext::~OffscreenContext() {
    const SharedContext& shared = sharedContext();
    // Names are deleted in whichever context is current, so the shared one is made current first.
    SDL_GL_MakeCurrent(shared.window, shared.context);
    // This unbinds another instance's framebuffer too if that was the bound one; that instance
    // then needs bind() before it draws again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLuint framebuffer = framebuffer_;
    GLuint colour = colour_;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &colour);
}

void OffscreenContext::bind() const {
    const SharedContext& shared = sharedContext();
    SDL_GL_MakeCurrent(shared.window, shared.context);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport belongs to the context, not to the framebuffer, so without this line an
    // instance of another size would leave its own behind.
    glViewport(0, 0, width_, height_);
}

std::vector<std::uint8_t> OffscreenContext::readPixels() const {
    bind();
    glFinish();
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> bottomFirst(row * height_);
    // Alignment 1 means rows without padding, which matches the width * 4 bytes of `row`.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    std::vector<std::uint8_t> topFirst(bottomFirst.size());
    // GL hands over the bottom row first, so the rows are turned round: with a height of 3, output
    // row 0 comes from row 2 and output row 2 from row 0.
    for (int y = 0; y < height_; ++y) {
        std::memcpy(&topFirst[y * row], &bottomFirst[(height_ - 1 - y) * row], row);
    }
    return topFirst;
}

bool OffscreenContext::writePng(const std::string& path) const {
    return engine::writePng(path, width_, height_, readPixels());
}

} // namespace hosts

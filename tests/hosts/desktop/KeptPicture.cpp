/*
 * Builds the texture and the framebuffer around it on the first bind or a change of size, and
 * otherwise only binds what is there. The size is recorded last, after the completeness check, so
 * a failed attempt leaves every field zero and the next bind tries again.
 */
#include "tests/hosts/desktop/KeptPicture.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

namespace hosts {

KeptPicture::~KeptPicture() {
    destroy();
}

bool KeptPicture::bind(int width, int height) {
    if (framebuffer_ != 0 && width == width_ && height == height_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return false;
    }
    // The old pair goes first, since the glGen calls below write over its names.
    destroy();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // In GL ES 2 a texture whose sides are not powers of two can be sampled only with clamped
    // edges and a filter without mipmaps, which the default minifying filter is not.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::Log::warning("no kept picture of ", width, " x ", height,
                             " pixels: the framebuffer is incomplete");
        destroy();
        return true;
    }
    width_ = width;
    height_ = height;
    return true;
}

void KeptPicture::destroy() {
    if (framebuffer_ != 0) {
        // The default framebuffer is bound whichever one was current, so a caller has to bind its
        // own target again.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer_);
    }
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
    framebuffer_ = texture_ = 0;
    width_ = height_ = 0;
}

} // namespace hosts

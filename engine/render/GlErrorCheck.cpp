#include "engine/render/GlErrorCheck.h"

#ifndef NDEBUG

#include "engine/base/Log.h"

#include <GLES2/gl2.h>

namespace engine {

namespace {

// GL keeps one flag for each kind of error, so a few reads clear them all; without a current
// context some drivers answer an error forever, hence the bound.
constexpr int kMostErrorsRead = 8;

const char* errorName(GLenum error) {
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        return "an unknown GL error";
    }
}

} // namespace

void checkGlErrors(const char* where) {
    for (int i = 0; i < kMostErrorsRead; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) {
            return;
        }
        Log::error(errorName(error), " (0x", std::hex, error, ") after ", where);
    }
}

} // namespace engine

#endif

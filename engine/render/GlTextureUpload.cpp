/*
 * Copies a texture's pixels to GL with colour premultiplied by alpha, and stores the new name in
 * the texture so that later draws find it.
 */
#include "engine/render/GlTextureUpload.h"

#include "engine/render/GlErrorCheck.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace engine {

namespace {

// Done before upload so that linear filtering mixes weighted colours, and clear texels do not tint
// their neighbours. Bytes after the last full group of four stay 0.
std::vector<std::uint8_t> premultiplied(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out(rgba.size());
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            out[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 127) / 255);
        }
        out[i + 3] = static_cast<std::uint8_t>(a);
    }
    return out;
}

} // namespace

unsigned uploadTexture(const Texture& texture) {
    // No name is stored in this case, so the next draw tries again.
    if (!texture.hasValidPixels()) {
        return 0;
    }
    std::vector<std::uint8_t> pixels = premultiplied(texture.pixels());
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2.0 samples sizes that are not powers of two only with clamped edges and no
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.pixelWidth(), texture.pixelHeight(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    checkGlErrors("a texture upload");
    texture.setGlName(name);
    Texture::setGlNameDeleter(&deleteGlTexture);
    return name;
}

void deleteGlTexture(unsigned name) {
    GLuint n = name;
    glDeleteTextures(1, &n);
}

} // namespace engine

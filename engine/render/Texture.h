#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture ready to draw: its decoded pixels (RGBA, rows from the top) and, once drawn, the
// GL texture made from them. Pixels are kept so the GL texture can be made again after the
// GL context is lost.
class Texture : public RefCounted {
public:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string sourcePath = {});
    ~Texture() override;

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    Size pixelSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    const std::string& sourcePath() const { return sourcePath_; }
    // False when the pixels do not fill width x height; such a texture is never drawn.
    bool hasValidPixels() const {
        return width_ > 0 && height_ > 0 &&
               rgba_.size() ==
                   static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    }

    // The GL name, 0 until the renderer uploads the pixels, and 0 again after a context loss.
    unsigned glName() const { return glGeneration_ == currentGlGeneration() ? glName_ : 0; }
    // Const: the GL name caches the pixels on the GPU and is not part of the picture.
    void setGlName(unsigned name) const;

    // The GL context was lost: every texture forgets its GL name (they are all invalid now)
    // and is uploaded again when it is next drawn.
    static void forgetAllGlNames();

    // Frees a GL name when a texture that was drawn goes away. The renderer installs it while
    // a GL context is current; without one nothing is freed (there is nothing to free).
    using GlNameDeleter = void (*)(unsigned name);
    static void setGlNameDeleter(GlNameDeleter deleter);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::string sourcePath_;
    static unsigned currentGlGeneration();

    mutable unsigned glName_ = 0;
    mutable unsigned glGeneration_ = 0;
};

} // namespace engine

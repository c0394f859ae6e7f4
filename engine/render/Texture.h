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

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    Size pixelSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    const std::string& sourcePath() const { return sourcePath_; }

    // The GL name, 0 until the renderer uploads the pixels.
    unsigned glName() const { return glName_; }
    void setGlName(unsigned name) { glName_ = name; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::string sourcePath_;
    unsigned glName_ = 0;
};

} // namespace engine

#pragma once

#include "engine/render/GlCanvas.h"
#include "hosts/offscreen/OffscreenContext.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {

using Rgba = std::array<int, 4>;

// An offscreen framebuffer with a canvas, and pixel lookup in world points (y up).
class GlFixture : public ::testing::Test {
protected:
    // Points of the world; one point is `scale` pixels.
    void open(int widthPoints, int heightPoints, float scale = 1) {
        std::string error;
        context_ = hosts::OffscreenContext::create(static_cast<int>(widthPoints * scale),
                                                   static_cast<int>(heightPoints * scale), &error);
        if (!context_) {
            GTEST_SKIP() << "no offscreen GL ES 2 context on this machine: " << error;
        }
        canvas_ = std::make_unique<GlCanvas>();
        world_ = {static_cast<float>(widthPoints), static_cast<float>(heightPoints)};
        scale_ = scale;
    }
    void begin(Colour4 clear = {0, 0, 0, 255}) { canvas_->beginFrame(world_, scale_, {}, clear); }
    void end() {
        canvas_->endFrame();
        pixels_ = context_->readPixels();
    }
    // The pixel under a framebuffer pixel column/row counted from the bottom left.
    Rgba pixelAt(int px, int py) const {
        int h = context_->height();
        std::size_t i = (static_cast<std::size_t>(h - 1 - py) * context_->width() + px) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }
    // The pixel whose centre is nearest the world point.
    Rgba at(float x, float y) const {
        return pixelAt(static_cast<int>(x * scale_), static_cast<int>(y * scale_));
    }

    std::unique_ptr<hosts::OffscreenContext> context_;
    std::unique_ptr<GlCanvas> canvas_;
    Size world_;
    float scale_ = 1;
    std::vector<std::uint8_t> pixels_;
};

// Pixels compare within a few levels: rounding differs between GL implementations.
inline bool nearRgba(const Rgba& a, const Rgba& b) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(a[i] - b[i]) > 3) {
            return false;
        }
    }
    return true;
}

} // namespace engine::test

#define EXPECT_RGBA(actual, ...)                                                                   \
    EXPECT_PRED2(::engine::test::nearRgba, actual, (::engine::test::Rgba{__VA_ARGS__}))

/*
 * Checks which resource pack a framebuffer size leads to, and the shape of the pack table:
 * framebufferScale turns pixels into a scale and packForScale picks the pack.
 */
#include "engine/render/ResourcePacks.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The pack a framebuffer gets: the least dense one not magnified, the densest above all.
TEST(ResourcePacks, EachFramebufferGetsThePackNearestAboveItsScale) {
    // The expected values fit a scale of height over 480: 720 gives 1.5 and takes that pack
    // exactly, 768 gives 1.6 and moves up to 2.25.
    const struct {
        const char* screen;
        Size pixels;
        float density;
    } cases[] = {
        {"480x320, a small phone", {480, 320}, 1},
        {"800x480, the art's own size", {800, 480}, 1},
        {"1280x720", {1280, 720}, 1.5f},
        {"1024x768, a hair above 1.5", {1024, 768}, 2.25f},
        {"2400x1080", {2400, 1080}, 2.25f},
        {"3200x1440", {3200, 1440}, 3},
        {"3840x2160, above the densest", {3840, 2160}, 4},
        {"800x480 window on a HiDPI display (1600x960 pixels)", {1600, 960}, 2.25f},
        {"1920x1080 window at 2x HiDPI (3840x2160 pixels)", {3840, 2160}, 4},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(packForScale(framebufferScale(c.pixels)).density, c.density) << c.screen;
    }
}

TEST(ResourcePacks, OnlyThe1xPackLivesInTheResourceDirectoryItself) {
    EXPECT_FLOAT_EQ(kResourcePacks.front().density, 1);
    EXPECT_STREQ(kResourcePacks.front().folder, "");
    for (std::size_t i = 1; i < kResourcePacks.size(); ++i) {
        // Strictly rising densities also rule out two packs of the same density.
        EXPECT_GT(kResourcePacks[i].density, kResourcePacks[i - 1].density);
        EXPECT_STRNE(kResourcePacks[i].folder, "");
    }
}

} // namespace
} // namespace engine

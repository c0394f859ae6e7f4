/*
 * Draws sprites and a colour layer into an offscreen framebuffer and reads pixels back to see
 * where they landed and in what colour. Each test builds its nodes, calls begin, visits the root
 * with the identity transform and calls end; only end reads the pixels, so at() has to come after
 * it. World points equal pixels here because both fixtures open 64x48 at the default scale of 1.
 */
#include "GlTestContext.h"

#include "engine/scene/ColourLayer.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

// 8x4 pixels: the left half red, the right half green.
RefPtr<Texture> halves() {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t pixel[2][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}};
            // x / 4 is 0 for columns 0 to 3 and 1 for 4 to 7, which picks red or green; row order
            // does not matter, as all rows are alike.
            px.insert(px.end(), pixel[x / 4], pixel[x / 4] + 4);
        }
    }
    return makeRef<Texture>(8, 4, std::move(px));
}

struct Probe {
    Point at;
    Rgba colour;
};

// Probes mostly lie a point or so inside or outside an expected edge: with the left edge at 28, 29
// must be red and 27 black.
struct SpriteCase {
    const char* name;
    Point anchor;
    float scaleX, scaleY, rotation;
    std::vector<Probe> probes;
};

// Test output names the case rather than dumping its bytes.
void PrintTo(const SpriteCase& c, std::ostream* os) {
    *os << c.name;
}

const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kBlack{0, 0, 0, 255};

class SpritePixelTest : public GlFixture, public ::testing::WithParamInterface<SpriteCase> {
protected:
    // open() skips the test where there is no offscreen context; googletest then leaves the body
    // out, so canvas_ is not used while null.
    void SetUp() override { open(64, 48); }
};

// The sprite stands at (32, 24) in a 64x48 world.
TEST_P(SpritePixelTest, SpriteAppearsWhereItsTransformPutsIt) {
    const SpriteCase& c = GetParam();
    auto sprite = makeRef<Sprite>(halves());
    sprite->setPosition(32, 24);
    sprite->setAnchorPoint(c.anchor);
    sprite->setScaleX(c.scaleX);
    sprite->setScaleY(c.scaleY);
    sprite->setRotation(c.rotation);
    begin();
    sprite->visit(*canvas_, Affine{});
    end();
    for (const Probe& p : c.probes) {
        EXPECT_RGBA(at(p.at.x, p.at.y), p.colour[0], p.colour[1], p.colour[2], p.colour[3])
            << "at (" << p.at.x << ", " << p.at.y << ")";
    }
}

// The function at the end names each test after its case; googletest needs those names to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Transforms, SpritePixelTest,
    ::testing::Values(
        // Centred: x 28..36, y 22..26.
        SpriteCase{"centreAnchor",
                   {0.5f, 0.5f},
                   1,
                   1,
                   0,
                   {{{29, 24}, kRed},
                    {{35, 24}, kGreen},
                    {{27, 24}, kBlack},
                    {{37, 24}, kBlack},
                    {{32, 27}, kBlack},
                    {{32, 21}, kBlack}}},
        // Lower-left corner on the position: x 32..40, y 24..28.
        SpriteCase{"cornerAnchor",
                   {0, 0},
                   1,
                   1,
                   0,
                   {{{33, 26}, kRed},
                    {{39, 26}, kGreen},
                    {{31, 26}, kBlack},
                    {{33, 23}, kBlack},
                    {{41, 26}, kBlack}}},
        // Doubled about the anchor: x 24..40, y 20..28.
        SpriteCase{"scaled",
                   {0.5f, 0.5f},
                   2,
                   2,
                   0,
                   {{{25, 21}, kRed},
                    {{39, 27}, kGreen},
                    {{23, 24}, kBlack},
                    {{32, 29}, kBlack},
                    {{32, 19}, kBlack}}},
        // Wide only: x 16..48, y 22..26.
        SpriteCase{"scaledAcross",
                   {0.5f, 0.5f},
                   4,
                   1,
                   0,
                   {{{17, 24}, kRed}, {{47, 24}, kGreen}, {{32, 27}, kBlack}, {{15, 24}, kBlack}}},
        SpriteCase{"mirrored", {0.5f, 0.5f}, -1, 1, 0, {{{29, 24}, kGreen}, {{35, 24}, kRed}}},
        // A quarter turn clockwise: the left (red) end goes up; x 30..34, y 20..28.
        SpriteCase{"rotatedClockwise",
                   {0.5f, 0.5f},
                   1,
                   1,
                   90,
                   {{{32, 27}, kRed}, {{32, 21}, kGreen}, {{35, 24}, kBlack}, {{29, 24}, kBlack}}}),
    [](const auto& info) { return std::string(info.param.name); });

class ScenePixelTest : public GlFixture {
protected:
    void SetUp() override { open(64, 48); }
};

TEST_F(ScenePixelTest, ColourLayerFillsItsRectangleFromItsCorner) {
    // The layer covers x 5..25 and y 5..15, so (24, 14) is its last pixel inside, and 26 and 16
    // are past the far edges.
    auto layer = makeRef<ColourLayer>(Colour4{0, 0, 255, 255}, Size{20, 10});
    layer->setPosition(5, 5);
    begin();
    layer->visit(*canvas_, Affine{});
    end();
    EXPECT_RGBA(at(6, 6), 0, 0, 255, 255);
    EXPECT_RGBA(at(24, 14), 0, 0, 255, 255);
    EXPECT_RGBA(at(4, 6), 0, 0, 0, 255);
    EXPECT_RGBA(at(26, 6), 0, 0, 0, 255);
    EXPECT_RGBA(at(6, 16), 0, 0, 0, 255);
}

TEST_F(ScenePixelTest, SpriteTintAndOpacityBlendOverWhatIsBelow) {
    auto below = makeRef<ColourLayer>(Colour4{0, 0, 255, 255}, Size{64, 48});
    auto white = makeRef<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    auto sprite = makeRef<Sprite>(white);
    // A single pixel scaled by 20 becomes a 20x20 square, large enough to probe but too small to
    // reach (2, 2), where the layer below must show unchanged.
    sprite->setScale(20);
    sprite->setPosition(32, 24);
    sprite->setColour({255, 200, 0});
    // 128 of 255 is an alpha of about 0.502: red 255 * 0.502 = 128, green 200 * 0.502 = 100, blue
    // 255 * 0.498 = 127.
    sprite->setOpacity(128);
    below->addChild(sprite);
    begin();
    below->visit(*canvas_, Affine{});
    end();
    // Half of (255, 200, 0) over half of the blue.
    EXPECT_RGBA(at(32, 24), 128, 100, 127, 255);
    EXPECT_RGBA(at(2, 2), 0, 0, 255, 255);
}

} // namespace
} // namespace engine::test

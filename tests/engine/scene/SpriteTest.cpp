/*
 * Checks that a sprite's size in points is its texture rectangle divided by the texture's density,
 * that a new texture keeps or replaces that rectangle, and that visiting a sprite or colour layer
 * emits one quad. The textures are zero-filled buffers, since no test looks at pixels. The drawing
 * tests visit a node with a default transform and read the quads back from a RecordingCanvas.
 */
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Sprite.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

RefPtr<Texture> texture(int w, int h) {
    // Four bytes a pixel: 70 by 96 needs 26880 bytes.
    return makeRef<Texture>(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4)));
}

RefPtr<Texture> denseTexture(int w, int h, float density) {
    return makeRef<Texture>(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4)),
                            std::string(), density);
}

TEST(Sprite, ContentSizeIsTheTextureRectInPoints) {
    RefPtr<Sprite> plain = makeRef<Sprite>(texture(70, 96));
    EXPECT_EQ(plain->contentSize(), (Size{70, 96}));

    // Neither the Director's framebuffer scale nor anything but the texture's density counts.
    HeadlessDriver driver({480, 320});
    driver.director().setContentScaleFactor(3);
    RefPtr<Sprite> dense = makeRef<Sprite>(denseTexture(70, 96, 2), Rect(10, 0, 40, 20));
    // 40 by 20 pixels at density 2 are 20 by 10 points; a scale factor of 3 that leaked in would
    // change this.
    EXPECT_EQ(dense->contentSize(), (Size{20, 10}));
    EXPECT_EQ(dense->anchorPoint(), (Point{0.5f, 0.5f}));
}

TEST(Sprite, ThePictureOfADenserPackHasTheSameSizeInPoints) {
    RefPtr<Sprite> sprite = makeRef<Sprite>(texture(70, 96));
    // The same rectangle fits, yet the size follows the new texture's density.
    sprite->setTexture(denseTexture(140, 192, 2));
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 70, 96));
    // 70 / 2 = 35 and 96 / 2 = 48, although the rectangle itself did not change.
    EXPECT_EQ(sprite->contentSize(), (Size{35, 48}));
    sprite->setTextureRect(Rect(0, 0, 140, 192));
    EXPECT_EQ(sprite->contentSize(), (Size{70, 96}));
    // A region of an atlas page has its page's density.
    RefPtr<Texture> page = denseTexture(400, 400, 2.25f);
    RefPtr<Sprite> packed = makeRef<Sprite>(makeRef<Texture>(page, Rect(9, 9, 180, 216)));
    // 180 / 2.25 = 80 and 216 / 2.25 = 96.
    EXPECT_FLOAT_EQ(packed->contentSize().width, 80);
    EXPECT_FLOAT_EQ(packed->contentSize().height, 96);
}

TEST(Sprite, SetTextureKeepsARectThatFitsElseTakesTheWhole) {
    RefPtr<Sprite> sprite = makeRef<Sprite>(texture(64, 64), Rect(0, 0, 32, 32));
    sprite->setTexture(texture(40, 40));
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 32, 32));
    // 32 by 32 fitted in 40 by 40 but not in 16 by 16, so the rectangle becomes the whole texture.
    sprite->setTexture(texture(16, 16));
    EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 16, 16));
    EXPECT_EQ(sprite->contentSize(), (Size{16, 16}));

    RefPtr<Sprite> empty = makeRef<Sprite>();
    empty->setTexture(texture(8, 4));
    EXPECT_EQ(empty->textureRect(), Rect(0, 0, 8, 4));
}

TEST(Sprite, DrawsItsRectWithColourAndOpacityCentredOnItsPosition) {
    RefPtr<Texture> tex = texture(64, 64);
    RefPtr<Sprite> sprite = makeRef<Sprite>(tex, Rect(8, 8, 20, 10));
    sprite->setPosition(100, 100);
    sprite->setColour({10, 20, 30});
    sprite->setOpacity(128);
    RecordingCanvas canvas;
    sprite->visit(canvas, Affine{});
    // Stops the test here if nothing was drawn, as the next line indexes the first quad.
    ASSERT_EQ(canvas.quads.size(), 1u);
    const auto& q = canvas.quads[0];
    EXPECT_EQ(q.texture, tex.get());
    EXPECT_EQ(q.source, Rect(8, 8, 20, 10));
    EXPECT_EQ(q.quad, Rect(0, 0, 20, 10));
    // The quad is in local space; the middle anchor moves it by half its size: 100 - 20 / 2 = 90
    // and 100 - 10 / 2 = 95.
    EXPECT_EQ(q.worldOrigin(), (Point{90, 95}));
    EXPECT_EQ(q.colour, (Colour4{10, 20, 30, 128}));
}

TEST(Sprite, WithoutATextureDrawsNothing) {
    RecordingCanvas canvas;
    makeRef<Sprite>()->visit(canvas, Affine{});
    EXPECT_TRUE(canvas.quads.empty());
}

TEST(ColourLayer, FillsItsSizeWithItsColour) {
    RefPtr<ColourLayer> layer = makeRef<ColourLayer>(Colour4{1, 2, 3, 200}, Size{50, 40});
    layer->setPosition(10, 20);
    RecordingCanvas canvas;
    layer->visit(canvas, Affine{});
    ASSERT_EQ(canvas.quads.size(), 1u);
    EXPECT_EQ(canvas.quads[0].texture, nullptr);
    EXPECT_EQ(canvas.quads[0].quad, Rect(0, 0, 50, 40));
    // The layer's corner sits on its position; centred like a sprite, it would start at (-15, 0).
    EXPECT_EQ(canvas.quads[0].worldOrigin(), (Point{10, 20}));
    EXPECT_EQ(canvas.quads[0].colour, (Colour4{1, 2, 3, 200}));
}

} // namespace
} // namespace engine

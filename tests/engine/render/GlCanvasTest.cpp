/*
 * Draws quads on a canvas between the start and end of a frame, then reads single pixels back to
 * check placement, texture orientation, blending, clipping and content scale. Quads are gathered
 * into batches, and the draw call count shows where a batch had to end: at another texture, a clip
 * change or a full buffer. Positions on the screen count y upwards from the bottom, while source
 * rectangles count it downwards from the top row of the picture. Textures get their GL name only
 * when first drawn, so the upload tests watch that name as well as the pixels.
 */
#include "GlTestContext.h"

#include "engine/base/LogRecorder.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

namespace engine::test {
namespace {

// Source rectangle that takes in the whole of a 1 x 1 texture.
const Rect kWholePixel(0, 0, 1, 1);

// Repeats one colour for each of the w * h pixels, four bytes apiece. The components are wider
// than a byte, so values outside 0 to 255 would be cut by the cast.
RefPtr<Texture> solidTexture(int w, int h, Rgba c) {
    std::vector<std::uint8_t> px;
    for (int i = 0; i < w * h; ++i) {
        for (int k = 0; k < 4; ++k) {
            px.push_back(static_cast<std::uint8_t>(c[k]));
        }
    }
    return makeRef<Texture>(w, h, std::move(px));
}

// 4x4 in four 2x2 blocks: top red, green; bottom blue, white (rows from the top, as decoded).
// Blocks rather than single texels so that filtered samples inside a block stay pure.
RefPtr<Texture> quadrants() {
    const Rgba colours[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                {{0, 0, 255, 255}, {255, 255, 255, 255}}};
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Halving the coordinates picks the block: x 3, y 1 gives row 0, column 1, which is
            // green.
            for (int c : colours[y / 2][x / 2]) {
                px.push_back(static_cast<std::uint8_t>(c));
            }
        }
    }
    return makeRef<Texture>(4, 4, std::move(px));
}

class GlCanvasTest : public GlFixture {
protected:
    void SetUp() override { open(64, 48); }
};

TEST_F(GlCanvasTest, PlainColourFillsItsRectangleOnly) {
    begin({0, 0, 0, 255});
    canvas_->drawQuad(nullptr, {}, Rect(10, 5, 20, 10), Affine{}, {255, 128, 0, 255});
    end();
    // The quad covers x 10 to 30 and y 5 to 15. Two samples lie just inside opposite corners, the
    // other four just beyond one side each, so a rectangle that is shifted or too large shows up.
    EXPECT_RGBA(at(11, 6), 255, 128, 0, 255);
    EXPECT_RGBA(at(29, 14), 255, 128, 0, 255);
    EXPECT_RGBA(at(9, 6), 0, 0, 0, 255);
    EXPECT_RGBA(at(31, 6), 0, 0, 0, 255);
    EXPECT_RGBA(at(11, 16), 0, 0, 0, 255);
    EXPECT_RGBA(at(11, 4), 0, 0, 0, 255);
}

TEST_F(GlCanvasTest, TextureRowsFromTheTopLandAtTheTopOfTheQuad) {
    auto texture = quadrants();
    begin();
    // The empty tint leaves the texture's colours as they are.
    canvas_->drawQuad(texture.get(), Rect(0, 0, 4, 4), Rect(0, 0, 40, 40), Affine{}, {});
    end();
    EXPECT_RGBA(at(5, 35), 255, 0, 0, 255);  // top left
    EXPECT_RGBA(at(35, 35), 0, 255, 0, 255); // top right
    EXPECT_RGBA(at(5, 5), 0, 0, 255, 255);   // bottom left
    EXPECT_RGBA(at(35, 5), 255, 255, 255, 255);
}

TEST_F(GlCanvasTest, SourceRectanglePicksPartOfTheTexture) {
    auto texture = quadrants();
    begin();
    // The top-right block (green), y counted down from the top row.
    canvas_->drawQuad(texture.get(), Rect(2, 0, 2, 2), Rect(0, 0, 20, 20), Affine{}, {});
    // The bottom-left block (blue).
    canvas_->drawQuad(texture.get(), Rect(0, 2, 2, 2), Rect(30, 0, 20, 20), Affine{}, {});
    end();
    // Both samples sit in the middle of their quads, which maps to the middle of a 2 x 2 block, so
    // filtering mixes only equal texels.
    EXPECT_RGBA(at(10, 10), 0, 255, 0, 255);
    EXPECT_RGBA(at(40, 10), 0, 0, 255, 255);
}

TEST_F(GlCanvasTest, TransformPlacesTheQuad) {
    begin();
    // The last two numbers are the translation: the square from 0 to 10 lands on x 30 to 40, y 20
    // to 30.
    Affine moved{1, 0, 0, 1, 30, 20};
    // Shrinks the square to 0 to 5, so (6, 6), which the unscaled one would cover, must stay
    // black.
    Affine halved{0.5f, 0, 0, 0.5f, 0, 0};
    canvas_->drawQuad(nullptr, {}, Rect(0, 0, 10, 10), moved, {255, 255, 255, 255});
    canvas_->drawQuad(nullptr, {}, Rect(0, 0, 10, 10), halved, {255, 0, 0, 255});
    end();
    EXPECT_RGBA(at(31, 21), 255, 255, 255, 255);
    EXPECT_RGBA(at(39, 29), 255, 255, 255, 255);
    EXPECT_RGBA(at(29, 21), 0, 0, 0, 255);
    EXPECT_RGBA(at(4, 4), 255, 0, 0, 255);
    EXPECT_RGBA(at(6, 6), 0, 0, 0, 255);
}

// One blend and its result. The texel is multiplied by the tint channel by channel, alpha
// included, and the product is then laid over the background in proportion to its alpha.
struct BlendCase {
    const char* name;
    Rgba background;
    Rgba texel;
    Colour4 tint;
    Rgba expected;
};

// Test output names the case rather than dumping its bytes.
void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

class BlendTest : public GlCanvasTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, TintAndOpacityBlendOverTheBackground) {
    const BlendCase& c = GetParam();
    auto texture = solidTexture(1, 1, c.texel);
    // Only three channels of the background are used, and the frame is cleared opaque. That is why
    // every case expects an alpha of 255, even where the quad is translucent.
    begin({static_cast<std::uint8_t>(c.background[0]), static_cast<std::uint8_t>(c.background[1]),
           static_cast<std::uint8_t>(c.background[2]), 255});
    canvas_->drawQuad(texture.get(), kWholePixel, Rect(0, 0, 64, 48), Affine{}, c.tint);
    end();
    EXPECT_RGBA(at(32, 24), c.expected[0], c.expected[1], c.expected[2], c.expected[3]);
}

// Worked values: in tintMultiplies green is 128 * 246 / 255, about 123. In texelAlpha red comes to
// 128 and the blue behind it keeps 255 - 128 = 127. In texelAlphaTimesOpacity the two alphas give
// 128 * 128 / 255, about 64, so white over black ends at 64.
INSTANTIATE_TEST_SUITE_P(Cases, BlendTest,
                         ::testing::Values(BlendCase{"opaque",
                                                     {0, 0, 255},
                                                     {255, 255, 255, 255},
                                                     {255, 255, 255, 255},
                                                     {255, 255, 255, 255}},
                                           BlendCase{"tintMultiplies",
                                                     {0, 0, 0},
                                                     {255, 128, 255, 255},
                                                     {255, 246, 0, 255},
                                                     {255, 123, 0, 255}},
                                           BlendCase{"halfOpacity",
                                                     {0, 0, 255},
                                                     {255, 255, 255, 255},
                                                     {255, 255, 255, 128},
                                                     {128, 128, 255, 255}},
                                           BlendCase{"zeroOpacityDrawsNothing",
                                                     {0, 0, 255},
                                                     {255, 0, 0, 255},
                                                     {255, 255, 255, 0},
                                                     {0, 0, 255, 255}},
                                           BlendCase{"texelAlpha",
                                                     {0, 0, 255},
                                                     {255, 0, 0, 128},
                                                     {255, 255, 255, 255},
                                                     {128, 0, 127, 255}},
                                           BlendCase{"texelAlphaTimesOpacity",
                                                     {0, 0, 0},
                                                     {255, 255, 255, 128},
                                                     {255, 255, 255, 128},
                                                     {64, 64, 64, 255}},
                                           BlendCase{"transparentTexel",
                                                     {10, 20, 30},
                                                     {255, 255, 255, 0},
                                                     {255, 255, 255, 255},
                                                     {10, 20, 30, 255}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlCanvasTest, ClipCutsDrawingAndNestsByIntersection) {
    LogRecorder log;
    begin();
    canvas_->pushClip(Rect(10, 10, 30, 20));
    canvas_->pushClip(Rect(20, 0, 40, 40)); // leaves x 20..40, y 10..30
    canvas_->drawQuad(nullptr, {}, Rect(0, 0, 64, 48), Affine{}, {255, 0, 0, 255});
    canvas_->popClip(); // back to x 10..40, y 10..30
    // Spans x 0 to 15, wholly outside the inner clip, so green at x 12 proves that the pop
    // restored the outer one. That clip still cuts it at x 10, which leaves x 8 black.
    canvas_->drawQuad(nullptr, {}, Rect(0, 0, 15, 48), Affine{}, {0, 255, 0, 255});
    canvas_->popClip();
    // Balanced pops are silent, so the warning checked below can only come from the extra one.
    EXPECT_TRUE(log.lines().empty());
    canvas_->popClip(); // one too many: ignored, and said
    EXPECT_TRUE(log.contains(LogLevel::Warning, "clip popped with none pushed"));
    // Lies outside both earlier clips and shows only if no clip is left, which also proves that
    // the surplus pop did no harm to the state.
    canvas_->drawQuad(nullptr, {}, Rect(60, 0, 4, 48), Affine{}, {0, 0, 255, 255});
    end();
    EXPECT_RGBA(at(25, 20), 255, 0, 0, 255);
    EXPECT_RGBA(at(39, 29), 255, 0, 0, 255);
    EXPECT_RGBA(at(41, 20), 0, 0, 0, 255);
    EXPECT_RGBA(at(25, 31), 0, 0, 0, 255);
    EXPECT_RGBA(at(25, 9), 0, 0, 0, 255);
    EXPECT_RGBA(at(12, 20), 0, 255, 0, 255);
    EXPECT_RGBA(at(8, 20), 0, 0, 0, 255);
    EXPECT_RGBA(at(62, 40), 0, 0, 255, 255);
}

TEST_F(GlCanvasTest, FrameStartsWithNoClipLeftOver) {
    begin();
    // Left pushed on purpose. If it lived on into the next frame, the middle of the screen would
    // stay black.
    canvas_->pushClip(Rect(0, 0, 1, 1));
    end();
    begin();
    canvas_->drawQuad(nullptr, {}, Rect(0, 0, 64, 48), Affine{}, {255, 255, 255, 255});
    end();
    EXPECT_RGBA(at(32, 24), 255, 255, 255, 255);
}

TEST_F(GlCanvasTest, ConsecutiveQuadsOfOneTextureShareADrawCall) {
    auto a = solidTexture(1, 1, {255, 0, 0, 255});
    auto b = solidTexture(1, 1, {0, 255, 0, 255});
    struct Case {
        std::vector<const Texture*> sequence;
        int drawCalls;
    };
    // Quads must be drawn in the order given, so in a, b, a the last one cannot join the first and
    // three calls are needed. Untextured quads batch with each other but not with a textured one.
    const Case cases[] = {
        {{}, 0},
        {{a.get(), a.get(), a.get()}, 1},
        {{a.get(), a.get(), b.get(), b.get()}, 2},
        {{a.get(), b.get(), a.get()}, 3},
        {{nullptr, nullptr, a.get()}, 2},
    };
    for (const Case& c : cases) {
        begin();
        for (const Texture* t : c.sequence) {
            canvas_->drawQuad(t, kWholePixel, Rect(0, 0, 4, 4), Affine{}, {});
        }
        end();
        // The count starts afresh with each frame, as the same canvas serves every case.
        EXPECT_EQ(canvas_->drawCalls(), c.drawCalls) << c.sequence.size() << " quads";
    }
}

// A draw call holds at most 4096 quads (16-bit vertex indices); the last quad of a full
// batch, and the first of the next, are drawn all the same.
TEST_F(GlCanvasTest, AFullBatchIsSentAndTheNextOneBegins) {
    auto a = solidTexture(1, 1, {255, 0, 0, 255});
    // 4097 is one full batch and a single quad, 8193 two full batches and a single quad.
    const struct {
        int quads;
        int drawCalls;
    } cases[] = {{4096, 1}, {4097, 2}, {8193, 3}};
    for (const auto& c : cases) {
        begin();
        // Starts at 1 to leave out the last quad, which is drawn on its own below.
        for (int i = 1; i < c.quads; ++i) {
            canvas_->drawQuad(a.get(), kWholePixel, Rect(0, 0, 4, 4), Affine{}, {});
        }
        // Set apart from the pile at the origin, so its pixels show that the final quad was
        // neither lost nor left waiting when the batch before it filled up.
        canvas_->drawQuad(a.get(), kWholePixel, Rect(30, 20, 4, 4), Affine{}, {});
        end();
        EXPECT_EQ(canvas_->drawCalls(), c.drawCalls) << c.quads;
        EXPECT_RGBA(at(32, 22), 255, 0, 0, 255) << c.quads;
        EXPECT_RGBA(at(2, 2), 255, 0, 0, 255) << c.quads;
    }
}

TEST_F(GlCanvasTest, AClipLeftOpenIsDroppedAtTheEndOfTheFrameAndSaid) {
    LogRecorder log;
    begin();
    canvas_->pushClip(Rect(0, 0, 10, 10));
    end();
    // The end of the frame reports how many clips were open, and then drops them.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "1 clip(s) still pushed"));
    begin();
    canvas_->drawQuad(nullptr, {}, Rect(0, 0, 64, 48), Affine{}, {0, 255, 0, 255});
    end();
    EXPECT_RGBA(at(40, 30), 0, 255, 0, 255);
}

// The texture is the same throughout, so without the clip changes this would be one call. A clip
// holds for a whole draw call, so the quads waiting must be sent before a push or a pop alters it.
// The quad fits inside the clip, which leaves the count as the only thing that differs.
TEST_F(GlCanvasTest, AClipChangeEndsABatch) {
    auto a = solidTexture(1, 1, {255, 0, 0, 255});
    begin();
    canvas_->drawQuad(a.get(), kWholePixel, Rect(0, 0, 4, 4), Affine{}, {});
    canvas_->pushClip(Rect(0, 0, 10, 10));
    canvas_->drawQuad(a.get(), kWholePixel, Rect(0, 0, 4, 4), Affine{}, {});
    canvas_->popClip();
    canvas_->drawQuad(a.get(), kWholePixel, Rect(0, 0, 4, 4), Affine{}, {});
    end();
    EXPECT_EQ(canvas_->drawCalls(), 3);
}

TEST_F(GlCanvasTest, TextureWithTooFewPixelsIsNotDrawn) {
    // 4 x 4 pixels need 64 bytes and there are 3. GL is given no length with the pixels, so an
    // upload would read past the end of the vector.
    auto broken = makeRef<Texture>(4, 4, std::vector<std::uint8_t>(3, 255));
    begin();
    canvas_->drawQuad(broken.get(), Rect(0, 0, 4, 4), Rect(0, 0, 64, 48), Affine{}, {});
    end();
    EXPECT_RGBA(at(32, 24), 0, 0, 0, 255);
    // Name 0 means that no GL texture was made.
    EXPECT_EQ(broken->glName(), 0u);
}

TEST_F(GlCanvasTest, TexturesAreUploadedOnFirstDrawAndAgainAfterContextLoss) {
    auto texture = solidTexture(1, 1, {0, 255, 0, 255});
    // Making a texture does not touch GL; the upload waits for the first draw.
    EXPECT_EQ(texture->glName(), 0u);
    begin();
    canvas_->drawQuad(texture.get(), kWholePixel, Rect(0, 0, 64, 48), Affine{}, {});
    end();
    GLuint first = texture->glName();
    ASSERT_NE(first, 0u);

    // A lost context takes its textures with it; the old name must not be drawn again.
    glDeleteTextures(1, &first);
    // Only resets the stored names and deletes nothing in GL, since after a real loss the old
    // names no longer belong to these textures.
    Texture::forgetAllGlNames();
    EXPECT_EQ(texture->glName(), 0u);
    // Cleared to red, so green can only come from pixels uploaded a second time. The texture must
    // therefore keep its own copy after the first upload.
    begin({255, 0, 0, 255});
    canvas_->drawQuad(texture.get(), kWholePixel, Rect(0, 0, 64, 48), Affine{}, {});
    end();
    // Compared with 0 and not with the first name, because GL may hand out a deleted name again.
    EXPECT_NE(texture->glName(), 0u);
    EXPECT_RGBA(at(32, 24), 0, 255, 0, 255);
}

class ScaledCanvasTest : public GlFixture {
protected:
    // 32 x 24 points at 2 pixels each make a framebuffer of 64 x 48 pixels.
    void SetUp() override { open(32, 24, 2); }
};

TEST_F(ScaledCanvasTest, ContentScaleMapsPointsToPixels) {
    begin();
    canvas_->pushClip(Rect(0, 0, 10, 24));
    canvas_->drawQuad(nullptr, {}, Rect(5, 5, 10, 5), Affine{}, {255, 255, 255, 255});
    canvas_->popClip();
    end();
    // Points 5..10 across (clipped) and 5..10 up are pixels 10..20.
    EXPECT_RGBA(pixelAt(10, 10), 255, 255, 255, 255);
    // Pixel 19 is the last one inside on both axes. Pixel 20 is cut by the clip across and by the
    // quad's own top edge upwards.
    EXPECT_RGBA(pixelAt(19, 19), 255, 255, 255, 255);
    EXPECT_RGBA(pixelAt(9, 10), 0, 0, 0, 255);
    EXPECT_RGBA(pixelAt(20, 10), 0, 0, 0, 255);
    EXPECT_RGBA(pixelAt(10, 20), 0, 0, 0, 255);
}

class LetterboxCanvasTest : public GlFixture {
protected:
    // An 80 x 48 pixel framebuffer showing a 32 x 24 point world at 2 pixels per point,
    // between bars 8 pixels wide.
    void SetUp() override { open(40, 24, 2); }
};

TEST_F(LetterboxCanvasTest, WorldAndClipSitBetweenTheBars) {
    // Starts the frame directly, to give a world smaller than the framebuffer and an offset in
    // pixels. The world's 32 points take 64 pixels, from 8 up to 72, with a bar on either side.
    canvas_->beginFrame({32, 24}, 2, {8, 0}, {0, 0, 0, 255});
    canvas_->drawQuad(nullptr, {}, Rect(0, 0, 32, 24), Affine{}, {255, 255, 255, 255});
    // The clip moves with the world: 5 points are 10 pixels, so red fills 8 to 17 and white goes
    // on from 18. Without the offset the red would end at pixel 9.
    canvas_->pushClip(Rect(0, 0, 5, 24));
    canvas_->drawQuad(nullptr, {}, Rect(0, 0, 32, 24), Affine{}, {255, 0, 0, 255});
    canvas_->popClip();
    end();
    EXPECT_RGBA(pixelAt(7, 24), 0, 0, 0, 255);
    EXPECT_RGBA(pixelAt(8, 24), 255, 0, 0, 255);
    EXPECT_RGBA(pixelAt(17, 24), 255, 0, 0, 255);
    EXPECT_RGBA(pixelAt(18, 24), 255, 255, 255, 255);
    EXPECT_RGBA(pixelAt(71, 24), 255, 255, 255, 255);
    EXPECT_RGBA(pixelAt(72, 24), 0, 0, 0, 255);
}

} // namespace
} // namespace engine::test

/*
 * Checks what the shared texture cache promises: one decode per file however its path is spelt, no
 * entry for a failed load, release of textures that nobody else holds, and a reload after the GL
 * context is lost. The cache and the resource directory are global to the process, so each fixture
 * points the directory at a temporary folder of its own and clears both again in TearDown. The
 * first fixture draws nothing; the second draws through GlFixture.
 */
#include "GlTestContext.h"
#include "TempDir.h"

#include "engine/base/LogRecorder.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <stb_image_write.h>

namespace engine::test {
namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextureCache::resetShared();
        FileUtils::setResourceDirectory(dir_.path());
        red_ = dir_.writeSolidPng("red.png", 4, 2, {255, 0, 0, 255});
    }
    void TearDown() override {
        TextureCache::resetShared();
        FileUtils::setResourceDirectory({});
    }
    TextureCache& cache() { return TextureCache::shared(); }

    TempDir dir_;
    std::string red_;
};

TEST_F(TextureCacheTest, SameFileGivesTheSameTextureDecodedOnce) {
    RefPtr<Texture> byName = cache().addImage("red.png");
    RefPtr<Texture> byPath = cache().addImage(red_);
    RefPtr<Texture> byRoundabout = cache().addImage(dir_.file("./sub/../red.png"));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName.get(), byPath.get());
    EXPECT_EQ(byName.get(), byRoundabout.get());
    EXPECT_EQ(cache().decodeCount(), 1u);
    EXPECT_EQ(byName->pixelWidth(), 4);
    EXPECT_EQ(byName->pixelHeight(), 2);
    EXPECT_EQ(byName->pixels()[0], 255);
}

TEST_F(TextureCacheTest, UnreadableFilesGiveNoTexture) {
    dir_.writeText("garbage.png", "not a picture at all");
    dir_.writeText("empty.png", "");
    // A folder with a picture's name exists but has no bytes to read, so it must fail like a
    // missing file and not like an empty one.
    std::filesystem::create_directories(dir_.path() / "folder.png");
    struct Case {
        const char* name;
        const char* said;
    };
    const Case cases[] = {
        {"missing.png", "texture missing.png not loaded: cannot read"},
        {"garbage.png", "garbage.png is not a picture"},
        {"empty.png", "empty.png is not a picture"},
        {"folder.png", "texture folder.png not loaded: cannot read"},
        {"", "texture without a file name"},
    };
    for (const Case& c : cases) {
        LogRecorder log;
        EXPECT_FALSE(cache().addImage(c.name)) << c.name;
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.said)) << c.name;
    }
    // None of the failures may leave an entry behind, which could hide a file written later;
    // FileThatAppearsLaterLoads checks that side.
    EXPECT_EQ(cache().size(), 0u);
}

TEST_F(TextureCacheTest, FileThatAppearsLaterLoads) {
    EXPECT_FALSE(cache().addImage("late.png"));
    dir_.writeSolidPng("late.png", 1, 1, {0, 0, 0, 255});
    EXPECT_TRUE(cache().addImage("late.png"));
}

TEST_F(TextureCacheTest, DecodesJpeg) {
    // Three channels go in without alpha, and the decoder has to supply 255 for it. JPEG is lossy,
    // so red and blue are checked with a margin of about ten levels.
    std::vector<std::uint8_t> rgb(8 * 8 * 3, 0);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i + 2] = 255;
    }
    ASSERT_TRUE(stbi_write_jpg(dir_.file("blue.jpg").c_str(), 8, 8, 3, rgb.data(), 95));
    RefPtr<Texture> texture = cache().addImage("blue.jpg");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelWidth(), 8);
    EXPECT_LT(texture->pixels()[0], 10);
    EXPECT_GT(texture->pixels()[2], 245);
    EXPECT_EQ(texture->pixels()[3], 255);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesInUse) {
    dir_.writeSolidPng("green.png", 1, 1, {0, 255, 0, 255});
    RefPtr<Texture> kept = cache().addImage("red.png");
    // The returned reference is dropped at once, so only the cache still holds green.png and
    // removeUnused may let it go, while kept protects red.png.
    cache().addImage("green.png");
    cache().removeUnused();
    EXPECT_EQ(cache().size(), 1u);
    EXPECT_EQ(cache().textureForName("red.png").get(), kept.get());
    EXPECT_FALSE(cache().textureForName("green.png"));
}

TEST_F(TextureCacheTest, DirectorPurgeDropsUnusedTextures) {
    Director director({480, 320});
    RefPtr<Texture> kept = cache().addImage("red.png");
    dir_.writeSolidPng("green.png", 1, 1, {0, 255, 0, 255});
    cache().addImage("green.png");
    director.purgeCachedData();
    EXPECT_EQ(cache().size(), 1u);
    // A cache reset while the Director lives must not leave it calling a dead cache.
    TextureCache::resetShared();
    director.purgeCachedData();
}

// Directors made one after another often share an address; each must still purge the cache.
TEST_F(TextureCacheTest, EachDirectorInTurnPurgesTheCache) {
    dir_.writeSolidPng("green.png", 1, 1, {0, 255, 0, 255});
    for (int round = 0; round < 2; ++round) {
        Director director({480, 320});
        cache().addImage("green.png");
        director.purgeCachedData();
        EXPECT_EQ(cache().size(), 0u) << "round " << round;
    }
}

TEST_F(TextureCacheTest, MadeTexturesStayOutOfTheCache) {
    std::optional<Image> image = decodeImageFile(red_);
    ASSERT_TRUE(image);
    // makeTexture takes the image by move and does not enter the result in the cache, so the size
    // stays 0 while own is alive.
    RefPtr<Texture> own = makeTexture(std::move(*image));
    EXPECT_EQ(own->pixelWidth(), 4);
    EXPECT_EQ(cache().size(), 0u);
}

TEST_F(TextureCacheTest, SpriteFromFileUsesTheCache) {
    RefPtr<Sprite> sprite = Sprite::createWithFile("red.png");
    EXPECT_EQ(sprite->texture(), cache().addImage("red.png").get());
    EXPECT_EQ(sprite->contentSize(), (Size{4, 2}));
    RefPtr<Sprite> empty = Sprite::createWithFile("missing.png");
    EXPECT_EQ(empty->texture(), nullptr);
    EXPECT_EQ(empty->contentSize(), (Size{0, 0}));
}

class TextureReloadTest : public GlFixture {
protected:
    void SetUp() override {
        open(16, 8);
        // GTEST_SKIP in open() returns from open() only, so SetUp has to ask before it goes on.
        if (IsSkipped()) {
            return;
        }
        TextureCache::resetShared();
        FileUtils::setResourceDirectory(dir_.path());
        dir_.writeSolidPng("red.png", 2, 2, {255, 0, 0, 255});
        dir_.writeSolidPng("green.png", 2, 2, {0, 255, 0, 255});
    }
    // Also runs after a skipped SetUp. Otherwise it empties the cache while context_ is still
    // alive, since the fixture's members are destroyed later.
    void TearDown() override {
        TextureCache::resetShared();
        FileUtils::setResourceDirectory({});
    }
    void drawBoth() {
        begin();
        for (auto [name, x] : {std::pair{"red.png", 0.f}, std::pair{"green.png", 8.f}}) {
            RefPtr<Texture> t = TextureCache::shared().addImage(name);
            // Each 2x2 picture is stretched to an 8x8 square, red over x 0..8 and green over x
            // 8..16, so x 4 and x 12 fall in their middles.
            canvas_->drawQuad(t.get(), Rect(0, 0, 2, 2), Rect(x, 0, 8, 8), Affine{}, {});
        }
        end();
    }
    TempDir dir_;
};

TEST_F(TextureReloadTest, EveryCachedTextureDrawsAgainAfterContextLoss) {
    drawBoth();
    EXPECT_RGBA(at(4, 4), 255, 0, 0, 255);
    EXPECT_RGBA(at(12, 4), 0, 255, 0, 255);

    // The context goes, and every texture in it; then a new canvas on the new context.
    for (const char* name : {"red.png", "green.png"}) {
        // drawBoth has filled the cache, so the lookup is not null here; the names must be read
        // before reloadAll, after which they are 0.
        GLuint gone = TextureCache::shared().textureForName(name)->glName();
        glDeleteTextures(1, &gone);
    }
    TextureCache::shared().reloadAll();
    canvas_->recreateGlObjects();
    for (const char* name : {"red.png", "green.png"}) {
        EXPECT_EQ(TextureCache::shared().textureForName(name)->glName(), 0u) << name;
    }
    drawBoth();
    EXPECT_RGBA(at(4, 4), 255, 0, 0, 255);
    EXPECT_RGBA(at(12, 4), 0, 255, 0, 255);
    // Still two decodes, one for each file: the reload and the second drawing used what the cache
    // had kept.
    EXPECT_EQ(TextureCache::shared().decodeCount(), 2u);
}

} // namespace
} // namespace engine::test

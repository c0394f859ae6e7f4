// The texture cache's resource packs: a picture has the same size in points from every pack,
// a pack that lacks a file lends the 1x one, and a change of pack drops what was cached.

#include "TempDir.h"

#include "engine/base/LogRecorder.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::test {
namespace {

// A 1x pack and a 2.25x one: "card.png" a file of its own, "chip.png" a region of an atlas
// page, "plain.png" only at 1x.
class TextureCachePacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextureCache::resetShared();
        FileUtils::setResourceDirectory(dir_.path());
        std::filesystem::create_directory(dir_.path() / "2.25x");
        dir_.writeSolidPng("card.png", 8, 4, {255, 0, 0, 255});
        dir_.writeSolidPng("2.25x/card.png", 18, 9, {255, 0, 0, 255});
        dir_.writeSolidPng("page.png", 8, 8, {0, 0, 255, 255});
        dir_.writeText("AtlasIndex.txt", "chip.png\tpage.png\t2\t2\t4\t4\n");
        dir_.writeSolidPng("2.25x/page.png", 18, 18, {0, 0, 255, 255});
        dir_.writeText("2.25x/AtlasIndex.txt", "chip.png\tpage.png\t4\t4\t9\t9\n");
        dir_.writeSolidPng("plain.png", 4, 4, {0, 255, 0, 255});
    }
    void TearDown() override {
        TextureCache::resetShared();
        FileUtils::setResourceDirectory({});
    }
    TextureCache& cache() { return TextureCache::shared(); }

    TempDir dir_;
};

TEST_F(TextureCachePacksTest, APictureHasTheSameSizeInPointsFromEachPack) {
    const struct {
        const char* file;
        float scale;
        Size pixels;
        float density;
    } cases[] = {
        {"card.png", 1, {8, 4}, 1},
        {"card.png", 2.25f, {18, 9}, 2.25f},
        {"chip.png", 1, {4, 4}, 1},
        {"chip.png", 2.25f, {9, 9}, 2.25f},
        {"2.25x/card.png", 1, {18, 9}, 2.25f}, // a pack's own file, whatever pack is in use
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at scale " + std::to_string(c.scale));
        cache().setPackScale(c.scale);
        RefPtr<Sprite> sprite = Sprite::createWithFile(c.file);
        ASSERT_TRUE(sprite->texture());
        EXPECT_EQ(sprite->texture()->pixelSize(), c.pixels);
        EXPECT_FLOAT_EQ(sprite->texture()->density(), c.density);
        EXPECT_FLOAT_EQ(sprite->contentSize().width, c.pixels.width / c.density);
        EXPECT_FLOAT_EQ(sprite->contentSize().height, c.pixels.height / c.density);
    }
}

TEST_F(TextureCachePacksTest, APackThatLacksAFileLendsThe1xOneAndSaysSo) {
    LogRecorder log;
    ScopedLogSink installed(&log);
    cache().setPackScale(2.25f);
    RefPtr<Texture> plain = cache().addImage("plain.png");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->pixelSize(), (Size{4, 4}));
    EXPECT_FLOAT_EQ(plain->density(), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "the 2.25x pack lacks plain.png"));
    // A 1x region is cut from the 1x page, not from the pack's page of the same name.
    std::filesystem::remove(dir_.path() / "2.25x/AtlasIndex.txt");
    cache().setPackScale(1);
    cache().setPackScale(2.25f);
    RefPtr<Texture> chip = cache().addImage("chip.png");
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->page().pixelSize(), (Size{8, 8}));
    EXPECT_FLOAT_EQ(chip->density(), 1);
}

TEST_F(TextureCachePacksTest, AChangeOfPackDropsTheCacheAndSpritesKeepTheirPictures) {
    EXPECT_FALSE(cache().setPackScale(0.8f)); // the 1x pack it starts with
    RefPtr<Sprite> before = Sprite::createWithFile("card.png");
    EXPECT_TRUE(cache().setPackScale(2));
    EXPECT_EQ(cache().size(), 0u);
    EXPECT_FALSE(cache().setPackScale(2.25f)); // the same pack
    RefPtr<Sprite> after = Sprite::createWithFile("card.png");
    EXPECT_NE(after->texture(), before->texture());
    EXPECT_EQ(before->texture()->pixelSize(), (Size{8, 4}));
    EXPECT_EQ(after->contentSize(), before->contentSize());
}

TEST_F(TextureCachePacksTest, DecodedBytesCountEachPageOnceAndRegionsNothing) {
    cache().setPackScale(2.25f);
    RefPtr<Texture> chip = cache().addImage("chip.png");
    RefPtr<Texture> card = cache().addImage("card.png");
    EXPECT_EQ(cache().decodedBytes(), std::size_t{18 * 18 * 4 + 18 * 9 * 4});
}

} // namespace
} // namespace engine::test

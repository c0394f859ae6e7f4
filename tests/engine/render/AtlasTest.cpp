/*
 * Looks pictures up by name through a shared texture cache, where an index file maps each name to
 * a rectangle of a larger page image. Each test writes its index into a temporary directory first
 * and then asks the cache, since the answers depend on what is on disk at lookup. The cache and
 * the resource directory outlive a single test, so the fixture resets both on either side of it.
 * One test also draws the regions, to show that sharing a page saves draw calls.
 */
#include "GlTestContext.h"
#include "TempDir.h"

#include "engine/base/LogRecorder.h"
#include "engine/files/FileUtils.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

// A page of 8 x 4 pixels: its left half red, its right half green; "left.png" and "right.png"
// are its halves.
class AtlasTest : public GlFixture {
protected:
    void SetUp() override {
        TextureCache::resetShared();
        FileUtils::setResourceDirectory(dir_.path());
        std::vector<std::uint8_t> px;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Columns 0 to 3 get red 255 and green 0, columns 4 to 7 red 0 and green 255, so
                // one sampled pixel tells which half it came from.
                const std::uint8_t red = x < 4 ? 255 : 0;
                px.insert(px.end(), {red, static_cast<std::uint8_t>(255 - red), 0, 255});
            }
        }
        writePng(dir_.file("page.png"), 8, 4, px);
    }
    void TearDown() override {
        TextureCache::resetShared();
        FileUtils::setResourceDirectory({});
    }
    void index(const std::string& text) { dir_.writeText(AtlasIndex::kFileName, text); }
    TextureCache& cache() { return TextureCache::shared(); }

    TempDir dir_;
};

const char* const halves = "left.png\tpage.png\t0\t0\t4\t4\nright.png\tpage.png\t4\t0\t4\t4\n";

TEST_F(AtlasTest, PackedPicturesAreRegionsOfOnePageDecodedOnce) {
    index(halves);
    RefPtr<Texture> left = cache().addImage("left.png");
    // Asked for by full path, while the index holds the bare name: both spellings must reach the
    // same entry.
    RefPtr<Texture> right = cache().addImage(dir_.file("right.png"));
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->pixelSize(), (Size{4, 4}));
    EXPECT_EQ(&left->page(), &right->page());
    EXPECT_EQ(right->originOnPage(), (Point{4, 0}));
    EXPECT_EQ(cache().decodeCount(), 1u);
    EXPECT_EQ(cache().addImage("left.png"), left);
    EXPECT_EQ(left->sourcePath(), dir_.file("left.png"));

    // The regions keep their page in use, so a single call has to drop the two regions and then
    // the page they release.
    left = right = nullptr;
    cache().removeUnused();
    EXPECT_EQ(cache().size(), 0u) << "the page goes with its last region";
}

TEST_F(AtlasTest, LinesThatAreNoEntryAreRefusedAndTheRestStand) {
    struct Case {
        const char* line;
        const char* why;
    };
    for (Case c : {Case{"a.png\tpage.png\t0\t0\t4\n", "a field short"},
                   {"a.png\tpage.png\t0\t0\t4\tfour\n", "not a number"},
                   {"a.png\tpage.png\t-1\t0\t4\t4\n", "negative"},
                   {"a.png\tpage.png\t0\t0\t0\t4\n", "empty"},
                   {"a.png\t../page.png\t0\t0\t4\t4\n", "a page outside the directory"},
                   {"sub/a.png\tpage.png\t0\t0\t4\t4\n", "a picture in another directory"},
                   {"left.png\tpage.png\t4\t0\t4\t4\n", "a picture named twice"}}) {
        SCOPED_TRACE(c.why);
        LogRecorder log;
        index(std::string(halves) + c.line);
        // The index on disk changes with each case, and a cache kept from the previous one could
        // still answer from the old text.
        TextureCache::resetShared();
        EXPECT_TRUE(cache().addImage("left.png"));
        // In the last case the refused line puts left.png at x 4, so an origin of 0 shows that the
        // first entry wins.
        EXPECT_EQ(cache().addImage("left.png")->originOnPage(), (Point{0, 0}));
        EXPECT_FALSE(cache().addImage("a.png"));
        EXPECT_TRUE(log.contains(LogLevel::Warning, "refused"));
    }
}

TEST_F(AtlasTest, ARectangleOffThePageOrAMissingPageLoadsNothing) {
    // The first entry spans x 4 to 12 on a page 8 wide. The second is well formed, but its page
    // does not exist.
    index("wide.png\tpage.png\t4\t0\t8\t4\nlost.png\tnone.png\t0\t0\t4\t4\n");
    LogRecorder log;
    EXPECT_FALSE(cache().addImage("wide.png"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "outside"));
    EXPECT_FALSE(cache().addImage("lost.png"));
}

TEST_F(AtlasTest, AFileOfItsOwnStillLoadsBesideAnIndex) {
    index(halves);
    dir_.writeSolidPng("alone.png", 2, 2, {0, 0, 255, 255});
    RefPtr<Texture> alone = cache().addImage("alone.png");
    ASSERT_TRUE(alone);
    // A texture that is no region counts as its own page.
    EXPECT_EQ(&alone->page(), alone.get());
}

TEST_F(AtlasTest, RegionsOfOnePageDrawTheirOwnPixelsInOneCall) {
    open(16, 8);
    index(halves);
    auto left = makeRef<Sprite>(cache().addImage("left.png"));
    auto right = makeRef<Sprite>(cache().addImage("right.png"));
    // Right picture on the left of the screen, left picture on the right.
    right->setPosition(4, 4);
    // Sprites are placed by their centre: a picture 4 wide at x 12 covers 10 to 14, and the one at
    // x 4 covers 2 to 6.
    left->setPosition(12, 4);
    begin();
    right->visit(*canvas_, Affine{});
    left->visit(*canvas_, Affine{});
    end();
    EXPECT_EQ(canvas_->drawCalls(), 1);
    EXPECT_RGBA(at(2, 4), 0, 255, 0, 255);
    EXPECT_RGBA(at(5, 4), 0, 255, 0, 255);
    EXPECT_RGBA(at(10, 4), 255, 0, 0, 255);
    EXPECT_RGBA(at(13, 4), 255, 0, 0, 255);
}

} // namespace
} // namespace engine::test

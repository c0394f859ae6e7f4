// A bitmap font of a denser pack: its description's numbers are in that pack's pixels, and a
// label lays out the same in points as with the 1x font.

#include "tests/engine/render/TempDir.h"

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFontLabel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::test {
namespace {

// The same font at 1x and drawn twice as large in a "3x" pack (3 pixels a point): 'A' is
// 4 x 6 points with offsets (1, 2) and advance 5, lines 10 points apart.
std::string fontText(int k) {
    auto n = [k](int points) { return std::to_string(points * k); };
    return "common lineHeight=" + n(10) + " base=" + n(8) + " scaleW=" + n(8) + " scaleH=" + n(8) +
           " pages=1\npage id=0 file=\"page.png\"\nchar id=65 x=0 y=0 width=" + n(4) +
           " height=" + n(6) + " xoffset=" + n(1) + " yoffset=" + n(2) + " xadvance=" + n(5) +
           " page=0\n";
}

class BitmapFontPacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        BitmapFont::purge();
        TextureCache::resetShared();
        FileUtils::setResourceDirectory(dir_.path());
        std::filesystem::create_directory(dir_.path() / "3x");
        dir_.writeText("font.fnt", fontText(1));
        dir_.writeSolidPng("page.png", 8, 8, {255, 255, 255, 255});
        dir_.writeText("3x/font.fnt", fontText(3));
        dir_.writeSolidPng("3x/page.png", 24, 24, {255, 255, 255, 255});
    }
    void TearDown() override {
        BitmapFont::purge();
        TextureCache::resetShared();
        FileUtils::setResourceDirectory({});
    }

    TempDir dir_;
};

TEST_F(BitmapFontPacksTest, ALabelMeasuresTheSameInPointsWithEachPacksFont) {
    for (float scale : {1.0f, 3.0f}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        TextureCache::shared().setPackScale(scale);
        // A font loaded for one pack is not handed out for another, even with no purge.
        RefPtr<BitmapFontLabel> label = BitmapFontLabel::create("AA\nA", "font.fnt");
        ASSERT_TRUE(label->hasFont());
        EXPECT_EQ(label->contentSize(), (Size{10, 20}));
        auto* second = dynamic_cast<Sprite*>(label->getChildByTag(1));
        ASSERT_TRUE(second && second->texture());
        EXPECT_FLOAT_EQ(second->texture()->density(), scale);
        EXPECT_EQ(second->contentSize(), (Size{4, 6}));
        // Pen 5 + offset 1 + half the glyph; 2 below the top of the first line, half the glyph.
        EXPECT_EQ(second->position(), (Point{8, 15}));
    }
}

} // namespace
} // namespace engine::test

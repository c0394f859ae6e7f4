#include "tests/engine/render/GlTestContext.h"
#include "tests/engine/render/TempDir.h"

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFontLabel.h"

namespace engine::test {
namespace {

// Page 16 x 8: 'A' is the left 8 x 8, all white. 'B' is the top three rows of the right
// half, blue; the five rows under it are red and belong to no character.
std::vector<std::uint8_t> page() {
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            std::array<std::uint8_t, 4> c = x < 8 ? std::array<std::uint8_t, 4>{255, 255, 255, 255}
                                            : y < 3 ? std::array<std::uint8_t, 4>{0, 0, 255, 255}
                                                    : std::array<std::uint8_t, 4>{255, 0, 0, 255};
            px.insert(px.end(), c.begin(), c.end());
        }
    }
    return px;
}

class BitmapFontPixelTest : public GlFixture {
protected:
    void SetUp() override {
        open(64, 32);
        if (IsSkipped()) {
            return;
        }
        BitmapFont::purge();
        TextureCache::resetShared();
        FileUtils::setResourceDirectory(dir_.path());
        writePng(dir_.file("page.png"), 16, 8, page());
        dir_.writeText("f.fnt",
                       "common lineHeight=8 base=8\npage id=0 file=\"page.png\"\n"
                       "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8\n"
                       "char id=66 x=8 y=0 width=8 height=3 xoffset=0 yoffset=0 xadvance=8\n");
    }
    void TearDown() override {
        BitmapFont::purge();
        TextureCache::resetShared();
        FileUtils::setResourceDirectory({});
    }
    TempDir dir_;
};

TEST_F(BitmapFontPixelTest, CharactersDrawTheirPartOfThePageInTheLabelsColour) {
    // Scaled by 2 from its lower-left corner at (10, 10): 'A' covers x 10..26, y 10..26;
    // 'B' covers x 26..42, y 20..26 (its three rows hang from the top of the line).
    auto label = BitmapFontLabel::create("AB", "f.fnt");
    label->setAnchorPoint({0, 0});
    label->setPosition(10, 10);
    label->setScale(2);
    label->setColour({255, 128, 200});
    begin();
    label->visit(*canvas_, Affine{});
    end();
    EXPECT_RGBA(at(18, 18), 255, 128, 200, 255);
    EXPECT_RGBA(at(34, 23), 0, 0, 200, 255);
    EXPECT_RGBA(at(34, 17), 0, 0, 0, 255); // below 'B': the red rows are not drawn
    EXPECT_RGBA(at(8, 18), 0, 0, 0, 255);
    EXPECT_RGBA(at(44, 23), 0, 0, 0, 255);
}

} // namespace
} // namespace engine::test

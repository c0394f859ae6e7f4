/*
 * Checks text labels by looking at the pixels they draw, and the lookup that turns a font family
 * name into a file. Most label tests create a label, reduce its texture to the rectangle that
 * holds ink, and compare that with loose bounds, so small differences in glyph shapes do not
 * matter.
 */
#include "engine/text/TextLabel.h"
#include "engine/text/FontLocator.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine::test {
namespace {

// The columns and rows of a label's picture that hold any ink.
struct Ink {
    // Both ends are inclusive, and -1 means no ink was found. inkOf sets all four together, which
    // is why any() needs to look at only one.
    int minX = -1, maxX = -1, minY = -1, maxY = -1; // rows from the top
    bool any() const { return minX >= 0; }
};

// Reads the alpha byte, the last of four per pixel, and ignores faint edges of 64 or less. In a
// picture 10 wide, the pixel x 3, y 2 has its alpha at (2*10+3)*4+3 = 95. The label must have a
// texture, as the pointer is used unchecked.
Ink inkOf(const TextLabel& label) {
    const Texture* t = label.texture();
    Ink ink;
    for (int y = 0; y < t->pixelHeight(); ++y) {
        for (int x = 0; x < t->pixelWidth(); ++x) {
            if (t->pixels()[(static_cast<std::size_t>(y) * t->pixelWidth() + x) * 4 + 3] > 64) {
                ink.minX = ink.minX < 0 ? x : std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = ink.minY < 0 ? y : std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
        }
    }
    return ink;
}

TEST(FontLocatorTest, MissingFamilyFallsBackToTheStandardFont) {
    std::string standard = fontFileForName(kFallbackFontFamily);
    // Stops here when no font is found, since the comparisons below could otherwise pass with
    // empty names on both sides.
    ASSERT_FALSE(standard.empty()) << "fonts-dejavu-core is not installed";
    EXPECT_TRUE(std::filesystem::exists(standard));
    EXPECT_EQ(fontFileForName("Airal"), standard);
    EXPECT_EQ(fontFileForName(""), standard);
}

TEST(TextLabelTest, DrawsTextEvenInAMissingFont) {
    auto label = TextLabel::create("123", "No Such Font Family", 20);
    EXPECT_EQ(label->fontFile(), fontFileForName(kFallbackFontFamily));
    ASSERT_NE(label->texture(), nullptr);
    EXPECT_TRUE(inkOf(*label).any());
    EXPECT_GT(label->contentSize().width, 20);
    // White glyphs: the label's colour tints them.
    const auto& px = label->texture()->pixels();
    // Transparent pixels are checked as well, so the glyph shapes must not show in red or blue.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        ASSERT_EQ(px[i], 255);
        ASSERT_EQ(px[i + 2], 255);
    }
}

TEST(TextLabelTest, LongerTextIsWiderWithoutABox) {
    auto short_ = TextLabel::create("1", kFallbackFontFamily, 20);
    auto long_ = TextLabel::create("1111", kFallbackFontFamily, 20);
    EXPECT_GT(long_->contentSize().width, 3 * short_->contentSize().width);
    EXPECT_EQ(long_->contentSize().height, short_->contentSize().height);
}

TEST(TextLabelTest, AlignsInsideItsBox) {
    const Size box{200, 50};
    // Limits for the first and last ink column. A range of 0 to 200 spans the whole box and leaves
    // that edge free; centred text must start and end on either side of column 100.
    struct Case {
        TextAlignment alignment;
        int minLeft, maxLeft, minRight, maxRight;
    };
    const Case cases[] = {
        {TextAlignment::Left, 0, 10, 0, 200},
        {TextAlignment::Right, 0, 200, 190, 200},
        {TextAlignment::Centre, 60, 100, 100, 140},
    };
    for (const Case& c : cases) {
        auto label = TextLabel::create("12345", kFallbackFontFamily, 20, box, c.alignment);
        EXPECT_EQ(label->contentSize(), box);
        Ink ink = inkOf(*label);
        ASSERT_TRUE(ink.any());
        EXPECT_GE(ink.minX, c.minLeft) << static_cast<int>(c.alignment);
        EXPECT_LE(ink.minX, c.maxLeft) << static_cast<int>(c.alignment);
        EXPECT_GE(ink.maxX, c.minRight) << static_cast<int>(c.alignment);
        EXPECT_LE(ink.maxX, c.maxRight) << static_cast<int>(c.alignment);
    }
}

TEST(TextLabelTest, WrapsBetweenWordsInANarrowBox) {
    auto wide = TextLabel::create("one two three", kFallbackFontFamily, 20, {400, 100});
    auto narrow = TextLabel::create("one two three", kFallbackFontFamily, 20, {60, 100});
    Ink oneLine = inkOf(*wide);
    Ink wrapped = inkOf(*narrow);
    ASSERT_TRUE(oneLine.any() && wrapped.any());
    EXPECT_LT(oneLine.maxY, 30);
    // Two lines would end near 2*23 = 46, so passing 50 takes a third.
    EXPECT_GT(wrapped.maxY, 50); // three lines of about 23 pixels
    EXPECT_LE(wrapped.maxX, 60);
}

TEST(TextLabelTest, SetStringRedraws) {
    auto label = TextLabel::create("1", kFallbackFontFamily, 20);
    const Texture* before = label->texture();
    label->setString("1111");
    EXPECT_NE(label->texture(), before);
    EXPECT_EQ(label->string(), "1111");
    EXPECT_GT(label->contentSize().width, 30);
}

} // namespace
} // namespace engine::test

/*
 * Checks how a label built from a bitmap font description lays out one sprite per character, and
 * how unusable descriptions are turned away. Each test starts with emptied font and texture caches
 * and a resource folder of its own that holds a good font, then writes any variants it needs there
 * before creating labels from them. Expected positions are glyph centres worked out by hand from
 * the small font below, with y growing upwards from the label's bottom edge. Refusals are checked
 * on the label, which stays without children, and in the log.
 */
#include "tests/engine/render/TempDir.h"

#include "engine/base/LogRecorder.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFontLabel.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Line height 10. 'A': 6x8 at (0,0), offsets (1,2), advance 7. 'B': 4x6 at (8,0), no offsets,
// advance 5. Space: empty, advance 3.
const char* const kFont =
    R"(info face="Test Face" size=10 bold=0 italic=0 charset="" unicode=1 padding=0,0,0,0 spacing=1,1
common lineHeight=10 base=8 scaleW=32 scaleH=8 pages=1 packed=0
page id=0 file="test page.png"
chars count=3
char id=65   x=0     y=0     width=6     height=8     xoffset=1     yoffset=2     xadvance=7     page=0  chnl=15
char id=66 x=8 y=0 width=4 height=6 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0 chnl=15
)";

class BitmapFontLabelTest : public ::testing::Test {
protected:
    // The caches are shared by the whole process, so a font or picture left by an earlier test
    // could answer for the same file name here. They are emptied before anything is loaded from
    // this test's folder.
    void SetUp() override {
        BitmapFont::purge();
        TextureCache::resetShared();
        FileUtils::setResourceDirectory(dir_.path());
        dir_.writeSolidPng("test page.png", 32, 8, {255, 255, 255, 255});
        dir_.writeText("test.fnt", kFont);
    }
    // dir_ is a member and is destroyed only after this has run, so the resource directory stops
    // naming the folder before dir_ goes.
    void TearDown() override {
        BitmapFont::purge();
        TextureCache::resetShared();
        FileUtils::setResourceDirectory({});
    }
    // Characters are found by tag, and the tag is the character's index in the string, with
    // spaces, line breaks and unknown characters counted. The result is null when there is no such
    // child or it is not a Sprite. The tests ask again after each setString instead of keeping the
    // pointer.
    static Sprite* glyph(const BitmapFontLabel& label, int index) {
        return dynamic_cast<Sprite*>(label.getChildByTag(index));
    }

    TempDir dir_;
};

struct Placement {
    int index;
    Point centre;
};

// Placements may leave characters out: the space in "AB A" and the line break in "A\nB" use up
// indexes 2 and 1 but have no centre listed.
struct LayoutCase {
    const char* text;
    Size contentSize;
    std::vector<Placement> placements;
};

// In "AB A" the pen reaches the last A at 7+5+3 = 15, so its centre is 15+1+3 = 19 and the width
// is 15+7 = 22. In "A\nB" the width is that of the wider line, 7, and the height is two lines,
// which lifts the first A to 20-(2+4) = 14.
TEST_F(BitmapFontLabelTest, CharactersSitAtTheirAdvancesAndOffsets) {
    const LayoutCase cases[] = {
        // A at pen 0: centre x 0+1+3, y 10-(2+4). B at pen 7. The space advances 3.
        {"AB A", {22, 10}, {{0, {4, 4}}, {1, {9, 7}}, {3, {19, 4}}}},
        {"BB", {10, 10}, {{0, {2, 7}}, {1, {7, 7}}}},
        // A second line starts again at the left, one line height lower.
        {"A\nB", {7, 20}, {{0, {4, 14}}, {2, {2, 7}}}},
        {"", {0, 10}, {}},
    };
    for (const LayoutCase& c : cases) {
        auto label = BitmapFontLabel::create(c.text, "test.fnt");
        EXPECT_EQ(label->contentSize(), c.contentSize) << c.text;
        for (const Placement& p : c.placements) {
            Sprite* s = glyph(*label, p.index);
            ASSERT_NE(s, nullptr) << c.text << " #" << p.index;
            EXPECT_EQ(s->position(), p.centre) << c.text << " #" << p.index;
        }
    }
}

// Four characters give tags 0 to 3 and nothing at 4. The unknown 'x' and the line break get
// sprites too, hidden ones, so a position in the string can be used as a tag whatever characters
// the font has.
TEST_F(BitmapFontLabelTest, EveryCharacterIsAddressableByItsIndex) {
    auto label = BitmapFontLabel::create("AxB\n", "test.fnt");
    ASSERT_TRUE(label->hasFont());
    Sprite* a = glyph(*label, 0);
    Sprite* unknown = glyph(*label, 1);
    Sprite* b = glyph(*label, 2);
    ASSERT_TRUE(a && unknown && b && glyph(*label, 3));
    EXPECT_EQ(glyph(*label, 4), nullptr);
    EXPECT_EQ(a->textureRect(), Rect(0, 0, 6, 8));
    EXPECT_EQ(b->textureRect(), Rect(8, 0, 4, 6));
    // The picture is already in the cache, so equal pointers show that the glyph uses the shared
    // texture and not a copy of its own.
    EXPECT_EQ(a->texture(), TextureCache::shared().addImage("test page.png").get());
    EXPECT_FALSE(unknown->isVisible()); // a character the font lacks keeps its number
    EXPECT_FALSE(glyph(*label, 3)->isVisible());
}

TEST_F(BitmapFontLabelTest, SetStringLaysOutAgainAndDropsLeftovers) {
    auto label = BitmapFontLabel::create("AAAA", "test.fnt");
    glyph(*label, 1)->setPosition(100, 100); // a caller's nudge
    label->setString("AB");
    EXPECT_EQ(label->children().size(), 2u);
    EXPECT_EQ(glyph(*label, 1)->position(), (Point{9, 7}));
    EXPECT_EQ(glyph(*label, 2), nullptr);
    // The same text again undoes nudges, so nudging after each setString does not drift.
    glyph(*label, 1)->setPosition(10, 7);
    // Returning early because the text is unchanged would break this: the glyph would stay at (10,
    // 7).
    label->setString("AB");
    EXPECT_EQ(glyph(*label, 1)->position(), (Point{9, 7}));
}

TEST_F(BitmapFontLabelTest, ColourAndOpacityTintEveryCharacter) {
    auto label = BitmapFontLabel::create("AB", "test.fnt");
    label->setColour({255, 246, 0});
    label->setOpacity(100);
    // Index 2 exists only from here on, after the tint was set, so the label has to remember its
    // colour and opacity and hand them to new characters.
    label->setString("ABA");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(glyph(*label, i)->colour(), (Colour3{255, 246, 0})) << i;
        EXPECT_EQ(glyph(*label, i)->opacity(), 100) << i;
    }
}

// The pair A, B pulls the pen back from 7 to 5, so B's centre is 5+2 = 7 where it would be 9
// without kerning. The width shrinks with it, from 12 to 5+5 = 10.
TEST_F(BitmapFontLabelTest, KerningMovesTheSecondCharacter) {
    dir_.writeText("kerned.fnt",
                   std::string(kFont) + "kernings count=1\nkerning first=65 second=66 amount=-2\n");
    auto label = BitmapFontLabel::create("AB", "kerned.fnt");
    EXPECT_EQ(glyph(*label, 1)->position(), (Point{7, 7}));
    EXPECT_EQ(label->contentSize().width, 10);
}

TEST_F(BitmapFontLabelTest, AnchorPlacesTheLabelByItsContent) {
    auto label = BitmapFontLabel::create("AB", "test.fnt"); // 12 x 10
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(100, 50);
    // The anchor's y of 0.5 puts the bottom edge at 50 - 0.5*10 = 45, while its x of 0 keeps the
    // left edge at 100.
    EXPECT_EQ(label->boundingBox(), Rect(100, 45, 12, 10));
}

TEST_F(BitmapFontLabelTest, PagePictureLoadsFromARelativeResourceDirectory) {
    std::filesystem::create_directories(dir_.path() / "res");
    dir_.writeSolidPng("res/test page.png", 32, 8, {255, 255, 255, 255});
    dir_.writeText("res/test.fnt", kFont);
    const std::filesystem::path cwd = std::filesystem::current_path();
    // "res" is a relative path, so it means the folder inside dir_ only while the process stands
    // in dir_. The label is created in that span.
    std::filesystem::current_path(dir_.path());
    FileUtils::setResourceDirectory("res");
    auto label = BitmapFontLabel::create("A", "test.fnt");
    // Restored before the assertions, because a failing ASSERT leaves the test at once and would
    // carry the changed directory into later tests.
    std::filesystem::current_path(cwd);
    ASSERT_NE(glyph(*label, 0), nullptr);
    EXPECT_NE(glyph(*label, 0)->texture(), nullptr);
}

TEST_F(BitmapFontLabelTest, TheFontIsReadOnceUntilPurged) {
    auto first = BitmapFont::load("test.fnt");
    // The relative name and the full path must lead to the same cached font.
    EXPECT_EQ(BitmapFont::load(dir_.file("test.fnt")).get(), first.get());
    BitmapFont::purge();
    // first still holds the old font, so a newly read one cannot turn up at the same address and
    // the pointers are bound to differ.
    EXPECT_NE(BitmapFont::load("test.fnt").get(), first.get());
}

// A page picture that cannot be found does not make the font unusable. The measures come from the
// description alone, so the label is still 7+5 = 12 wide and its sprites merely have no texture.
TEST_F(BitmapFontLabelTest, MissingPagePictureLeavesCharactersBlank) {
    dir_.writeText("nopage.fnt", std::string(kFont).replace(
                                     std::string(kFont).find("test page.png"), 13, "gone.png"));
    auto label = BitmapFontLabel::create("AB", "nopage.fnt");
    ASSERT_NE(glyph(*label, 0), nullptr);
    EXPECT_EQ(glyph(*label, 0)->texture(), nullptr);
    EXPECT_EQ(label->contentSize(), (Size{12, 10}));
}

TEST_F(BitmapFontLabelTest, MalformedFontGivesAnEmptyLabel) {
    const std::string common = "common lineHeight=10 base=8\n";
    const std::string page = "page id=0 file=\"test page.png\"\n";
    const std::string charA =
        "char id=65 x=0 y=0 width=6 height=8 xoffset=1 yoffset=2 xadvance=7 page=0\n";
    // Each text breaks one thing, and one bad line is enough to refuse the whole font. The
    // character lines without a page field are not at fault for that, since beside.fnt further
    // down loads without one. The explicit length of 11 keeps the zero bytes in the binary case.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"noCommon", page + charA},
        {"noPage", common + charA},
        {"badNumber",
         common + page + "char id=65 x=zero y=0 width=6 height=8 xoffset=1 yoffset=2 xadvance=7\n"},
        {"missingField",
         common + page + "char id=65 x=0 y=0 width=6 xoffset=1 yoffset=2 xadvance=7\n"},
        {"negativeSize",
         common + page + "char id=65 x=0 y=0 width=-6 height=8 xoffset=1 yoffset=2 xadvance=7\n"},
        {"hugeNumber",
         common + page +
             "char id=65 x=0 y=0 width=99999999999 height=8 xoffset=0 yoffset=0 xadvance=7\n"},
        {"pageOutOfRange",
         common + page +
             "char id=65 x=0 y=0 width=6 height=8 xoffset=1 yoffset=2 xadvance=7 page=3\n"},
        {"zeroLineHeight", "common lineHeight=0 base=8\n" + page + charA},
        {"emptyPageFile", common + page + charA + "page id=1 file=\"\"\n"},
    };
    int n = 0;
    for (const auto& [name, text] : cases) {
        std::string file = "bad" + std::to_string(n++) + ".fnt";
        dir_.writeText(file, text);
        auto label = BitmapFontLabel::create("AB", file);
        EXPECT_FALSE(label->hasFont()) << name;
        EXPECT_TRUE(label->children().empty()) << name;
        EXPECT_EQ(label->contentSize(), (Size{0, 0})) << name;
        // New text must not bring characters into a label that has no font.
        label->setString("ABBA");
        EXPECT_TRUE(label->children().empty()) << name;
    }
    EXPECT_FALSE(BitmapFontLabel::create("AB", "no such font.fnt")->hasFont());
}

// A font the game cannot use is said once in the log, however many labels ask for it, and the
// labels stay empty.
TEST_F(BitmapFontLabelTest, AnUnusableFontIsSaidOnceInTheLog) {
    const std::string font(kFont);
    const std::pair<const char*, const char*> cases[] = {
        {"missing.fnt", "No such file or directory"},
        {"cut.fnt", "2 of the 3 characters it announces"},
        {"cutMidLine.fnt", "does not parse"},
        {"garbage.fnt", "does not parse"},
        {"empty.fnt", "no common line"},
    };
    // Cutting at the last character line leaves whole lines but only two of the three announced
    // characters. Cutting at xadvance=3 leaves a line that lacks a field, which is reported as a
    // parse failure instead of a wrong count.
    dir_.writeText("cut.fnt", font.substr(0, font.rfind("char id=32")));
    dir_.writeText("cutMidLine.fnt", font.substr(0, font.rfind("xadvance=3")));
    dir_.writeText("garbage.fnt", "\x89PNG\r\n\x1a\nchars count=zz\n");
    dir_.writeText("empty.fnt", "");
    for (const auto& [file, why] : cases) {
        // A recorder for each file keeps the counts apart: two labels ask for the file, and one
        // line is expected between them.
        LogRecorder log;
        EXPECT_FALSE(BitmapFontLabel::create("AB", file)->hasFont()) << file;
        EXPECT_FALSE(BitmapFontLabel::create("BA", file)->hasFont()) << file;
        ASSERT_EQ(log.lines().size(), 1u) << file;
        EXPECT_NE(log.lines()[0].message.find(std::string("font refused: ") + dir_.file(file)),
                  std::string::npos)
            << log.lines()[0].message;
        EXPECT_NE(log.lines()[0].message.find(why), std::string::npos) << log.lines()[0].message;
    }
}

// Every case names a picture that exists, outside the font's folder or below it: only a plain
// file name beside the font is read.
TEST_F(BitmapFontLabelTest, PageThatIsNotAPlainFileNameIsRefused) {
    std::filesystem::create_directories(dir_.path() / "fonts" / "sub");
    dir_.writeSolidPng("fonts/sub/inner.png", 32, 8, {255, 255, 255, 255});
    const std::string outside = dir_.file("test page.png");
    // On POSIX systems a backslash is an ordinary file name character, so std::filesystem alone
    // would take the fourth name for a plain one. The last name needs its explicit length, as a
    // bare literal would end at the zero byte.
    const std::string names[] = {
        outside,                   // absolute
        "../test page.png",        // climbs out
        "sub/../../test page.png", // climbs out through a folder
        "..\\test page.png",       // climbs out the other way
        "sub/inner.png",           // below the font's folder
        "..",
        ".",
        std::string("inner.png\0../x", 15),
    };
    const std::string rest = "char id=65 x=0 y=0 width=6 height=8 xoffset=1 yoffset=2 xadvance=7\n";
    int n = 0;
    for (const std::string& name : names) {
        LogRecorder log;
        const std::string file = "fonts/climb" + std::to_string(n++) + ".fnt";
        dir_.writeText(file,
                       "common lineHeight=10 base=8\npage id=0 file=\"" + name + "\"\n" + rest);
        auto label = BitmapFontLabel::create("A", file);
        EXPECT_FALSE(label->hasFont()) << name;
        EXPECT_TRUE(label->children().empty()) << name;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "font refused")) << name;
    }
    // The counterpart to the refusals: the same character line with a plain, unquoted name loads,
    // so it was the names above that got those fonts refused.
    dir_.writeSolidPng("fonts/beside.png", 32, 8, {255, 255, 255, 255});
    dir_.writeText("fonts/beside.fnt",
                   "common lineHeight=10 base=8\npage id=0 file=beside.png\n" + rest);
    auto label = BitmapFontLabel::create("A", "fonts/beside.fnt");
    ASSERT_NE(glyph(*label, 0), nullptr);
    EXPECT_NE(glyph(*label, 0)->texture(), nullptr);
}

TEST_F(BitmapFontLabelTest, WindowsLineEndingsAndQuotedSpacesParse) {
    // Each line feed gets a carriage return before it, which must not end up in the last value of
    // a line, such as the page's file name.
    std::string crlf;
    for (char c : std::string(kFont)) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    dir_.writeText("crlf.fnt", crlf);
    auto label = BitmapFontLabel::create("AB", "crlf.fnt");
    ASSERT_TRUE(label->hasFont());
    EXPECT_EQ(glyph(*label, 0)->texture(), TextureCache::shared().addImage("test page.png").get());
    EXPECT_EQ(label->contentSize(), (Size{12, 10}));
}

} // namespace
} // namespace engine::test

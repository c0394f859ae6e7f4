// The pack's bitmap fonts, read back the way a label reads them: the description's numbers
// must describe the page picture that is written beside it.

#include "tools/assetgen/ImageFile.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/fonts/BitmapFont.h"
#include "tools/assetgen/fonts/FontFace.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace assetgen {
namespace {

struct Rect {
    int x, y, w, h;
};

struct ParsedFont {
    std::map<std::string, int> common;
    std::string pageFile;
    std::map<int, std::map<std::string, int>> chars;
};

int field(const std::string& line, const std::string& key) {
    const std::size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) throw std::runtime_error("no " + key + " in: " + line);
    return std::stoi(line.substr(at + key.size() + 2));
}

ParsedFont parse(const std::string& text) {
    ParsedFont font;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("common ", 0) == 0)
            for (const char* key : {"lineHeight", "base", "scaleW", "scaleH", "pages"})
                font.common[key] = field(line, key);
        if (line.rfind("page ", 0) == 0) {
            const std::size_t open = line.find("file=\"") + 6;
            font.pageFile = line.substr(open, line.find('"', open) - open);
        }
        if (line.rfind("char ", 0) == 0) {
            auto& c = font.chars[field(line, "id")];
            for (const char* key : {"x", "y", "width", "height", "xoffset", "yoffset", "xadvance"})
                c[key] = field(line, key);
        }
    }
    return font;
}

const DataFile& description(const std::string& file) {
    for (const DataFile& d : dataFiles())
        if (d.file == file) return d;
    throw std::runtime_error("no data file " + file);
}

const Picture& picture(const std::string& file) {
    for (const Picture& p : manifest())
        if (p.file == file) return p;
    throw std::runtime_error("no picture " + file);
}

class PackFont : public ::testing::TestWithParam<const char*> {};

TEST_P(PackFont, DescriptionMatchesItsPage) {
    const std::string stem = GetParam();
    const ParsedFont font = parse(description(stem + ".fnt").contents());
    ASSERT_EQ(font.pageFile, stem + ".png");
    const Picture& page = picture(font.pageFile);
    EXPECT_EQ(font.common.at("scaleW"), page.width);
    EXPECT_EQ(font.common.at("scaleH"), page.height);
    EXPECT_EQ(font.common.at("pages"), 1);
    EXPECT_LT(font.common.at("base"), font.common.at("lineHeight"));

    for (int c = 32; c < 127; ++c) ASSERT_TRUE(font.chars.count(c)) << stem << " lacks " << char(c);
    std::vector<Rect> placed;
    for (const auto& [id, g] : font.chars) {
        const Rect r{g.at("x"), g.at("y"), g.at("width"), g.at("height")};
        EXPECT_GT(g.at("xadvance"), 0) << stem << " char " << id;
        if (r.w == 0) continue;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= page.width && r.y + r.h <= page.height)
            << stem << " char " << id << " leaves its page";
        for (const Rect& o : placed)
            EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
                << stem << " char " << id << " overlaps another";
        placed.push_back(r);
    }
    // Capitals and digits stand on the baseline (their rim and shadow reach a few pixels
    // below it) and start inside the line.
    const int base = font.common.at("base");
    for (int c : {'H', '0', '7', '#', '%'}) {
        const auto& g = font.chars.at(c);
        EXPECT_GE(g.at("yoffset"), 0) << stem << " " << char(c);
        EXPECT_GE(g.at("yoffset") + g.at("height"), base) << stem << " " << char(c);
        EXPECT_LE(g.at("yoffset") + g.at("height"), base + 6) << stem << " " << char(c);
    }
    // Counters and clocks change digit by digit; equal advances keep them from shifting.
    for (int d = '1'; d <= '9'; ++d)
        EXPECT_EQ(font.chars.at(d).at("xadvance"), font.chars.at('0').at("xadvance")) << char(d);
}

// Labels tint the glyphs with their colour, so the glyph faces must be white and every pixel a
// grey (a coloured pixel would come out in the wrong colour).
TEST_P(PackFont, GlyphsAreWhiteGreys) {
    const std::string stem = GetParam();
    const Surface page = render(picture(stem + ".png"));
    cairo_surface_flush(page.get());
    const unsigned char* data = cairo_image_surface_get_data(page.get());
    const int stride = cairo_image_surface_get_stride(page.get());
    int brightest = 0;
    for (int y = 0; y < cairo_image_surface_get_height(page.get()); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(page.get()); ++x) {
            const unsigned char* p = data + y * stride + x * 4;
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << stem << " at " << x << "," << y;
            if (p[3] == 255) brightest = std::max<int>(brightest, p[0]);
        }
    EXPECT_EQ(brightest, 255) << stem;
}

INSTANTIATE_TEST_SUITE_P(Pack, PackFont,
                         ::testing::Values("fontcuyuan24-h", "fontcuyuan48-h", "fontshuizhu28-h"));

TEST(BitmapFont, SameRecipeGivesSameBytes) {
    const FontRecipe recipe{"probe", "DejaVu Sans", "Bold", 20, 0.5, {1.5, 1, 0.8, 0.85}, 256};
    const BitmapFont a = buildBitmapFont(recipe);
    const BitmapFont b = buildBitmapFont(recipe);
    EXPECT_EQ(fntText(a), fntText(b));
    EXPECT_EQ(a.page, b.page);
}

// fontconfig answers every request with some font; another font would change the pack.
TEST(FontFace, MissingFontIsAnError) {
    EXPECT_THROW(FontFace("No Such Family Anywhere", "Bold", 24), std::runtime_error);
    EXPECT_THROW(FontFace("DejaVu Sans", "No Such Style", 24), std::runtime_error);
}

} // namespace
} // namespace assetgen

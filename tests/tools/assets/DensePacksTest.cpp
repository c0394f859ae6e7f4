// The denser packs the build wrote: the same files as the 1x pack, each picture that many times
// larger, every packed one listed in the pack's own atlas index, and fonts whose descriptions
// are the 1x ones drawn larger.

#include "PackFixture.h"

#include "engine/render/ResourcePacks.h"
#include "tools/assetgen/fonts/BitmapFont.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.is_regular_file() &&
            (e.path().extension() == ".png" || e.path().extension() == ".jpg" ||
             e.path().extension() == ".fnt"))
            files.insert(e.path().filename().string());
    return files;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DensePack : public ::testing::TestWithParam<engine::ResourcePack> {
protected:
    fs::path dir() const { return packDir() / GetParam().folder; }
    double density() const { return GetParam().density; }
};

TEST_P(DensePack, HoldsTheSameFilesAsThe1xPack) {
    EXPECT_EQ(filesIn(dir()), filesIn(packDir()));
}

TEST_P(DensePack, ItsIndexPlacesEveryPackedPictureAtItsSizeTimesTheDensity) {
    const std::vector<assetgen::Picture> pictures = assetgen::manifestFor(density());
    const std::vector<assetgen::AtlasPage> pages = assetgen::packAtlases(pictures, density());
    EXPECT_EQ(readAll(dir() / assetgen::kAtlasIndexFile), assetgen::atlasIndexText(pages));
    for (const assetgen::AtlasPage& page : pages)
        for (const assetgen::AtlasSlot& slot : page.slots) {
            if (slot.picture->madeFor != 0) continue; // a font page: its own sizes
            EXPECT_EQ(slot.width, std::lround(slot.picture->width * density()))
                << slot.picture->file;
            EXPECT_EQ(slot.height, std::lround(slot.picture->height * density()))
                << slot.picture->file;
        }
}

TEST_P(DensePack, PicturesOfTheirOwnAreDrawnThatManyTimesLarger) {
    for (const char* file : {"Default480.jpg", "setting_bg_green_normal480.jpg", "icon.png"}) {
        SCOPED_TRACE(file);
        const assetgen::Surface s = assetgen::readPicture(dir() / file);
        const assetgen::Picture* p = nullptr;
        for (const assetgen::Picture& each : assetgen::manifest())
            if (each.file == file) p = &each;
        ASSERT_TRUE(p);
        EXPECT_EQ(cairo_image_surface_get_width(s.get()), std::lround(p->width * density()));
        EXPECT_EQ(cairo_image_surface_get_height(s.get()), std::lround(p->height * density()));
    }
}

// A font's line and its text's width scale with the pack: within a 1x pixel a glyph for the
// advance. The line holds each glyph's padding (its rim rounded up, and one pixel more), which
// is a larger share of a point at 1x: a dense pack's line is up to a tenth shorter.
TEST_P(DensePack, FontsAreThe1xFontsDrawnLarger) {
    for (const assetgen::DataFile& dense : assetgen::dataFilesFor(density())) {
        SCOPED_TRACE(dense.file);
        EXPECT_EQ(readAll(dir() / dense.file), dense.contents());
        auto number = [](const std::string& text, const std::string& key) {
            return std::stoi(text.substr(text.find(" " + key + "=") + key.size() + 2));
        };
        const std::string denseText = dense.contents();
        std::string plainText;
        for (const assetgen::DataFile& plain : assetgen::dataFiles())
            if (plain.file == dense.file) plainText = plain.contents();
        ASSERT_FALSE(plainText.empty());
        const int line = number(plainText, "lineHeight");
        EXPECT_NEAR(number(denseText, "lineHeight") / density(), line, line * 0.1);
        // The advance of the digit 0, which the clock and counters are made of.
        const std::string zero = "char id=48 ";
        EXPECT_NEAR(number(denseText.substr(denseText.find(zero)), "xadvance") / density(),
                    number(plainText.substr(plainText.find(zero)), "xadvance"), 1.0);
    }
}

std::vector<engine::ResourcePack> densePacks() {
    return {engine::kResourcePacks.begin() + 1, engine::kResourcePacks.end()};
}

INSTANTIATE_TEST_SUITE_P(Packs, DensePack, ::testing::ValuesIn(densePacks()),
                         [](const ::testing::TestParamInfo<engine::ResourcePack>& info) {
                             std::string name = info.param.folder;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return "pack_" + name;
                         });

} // namespace

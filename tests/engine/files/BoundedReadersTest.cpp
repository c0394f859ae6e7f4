// Every reader of the engine stops at its bound (engine/files/FileLimits.h): a file of exactly
// that size is read, one byte more is refused with one line in the log, and a link to an
// endless device costs no more than the bound.
#include "engine/audio/SoundFileCheck.h"
#include "engine/base/LogRecorder.h"
#include "engine/files/FileLimits.h"
#include "engine/files/FileUtils.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"

#include "tests/engine/render/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace engine::test {
namespace {

// The smallest contents that each reader accepts with a visible result: one dictionary entry, one
// atlas line, one glyph. An empty but valid file could not be told from a refused one.
const char* const kPlist = "<plist><dict><key>k</key><string>v</string></dict></plist>";
const char* const kAtlasLine = "a.png\tpage.png\t0\t0\t4\t4\n";
const char* const kFont = "common lineHeight=10 base=8\npage id=0 file=\"page.png\"\n"
                          "char id=65 x=0 y=0 width=6 height=8 xoffset=1 yoffset=2 xadvance=7\n";

// Passed to AtlasIndex as its key function; it leaves keys as they are, so the lookup uses the
// plain path.
std::string identity(const std::string& key) {
    return key;
}

// A reader: whether it took the file at `path`.
using Reader = std::function<bool(const std::string& path)>;

// One row per reader. The bound, the filler and the reading function travel together, because the
// filler must be something that this format skips.
struct BoundCase {
    const char* name;
    const char* file;
    std::size_t limit;
    const char* content; // padded to the size asked with what the format ignores
    char padding;
    Reader read;
    const char* refusal; // what the one log line of a refusal says
};

const BoundCase kCases[] = {
    {"PropertyList", "ImageFileMapping.plist", fileLimits::kPropertyList, kPlist, ' ',
     [](const std::string& path) { return !FileUtils::readDictionary(path).empty(); },
     "bytes it may hold"},
    {"AtlasIndex", "AtlasIndex.txt", fileLimits::kAtlasIndex, kAtlasLine, '\n',
     [](const std::string& path) {
         AtlasIndex index(path, &identity);
         // The line in the index says only "a.png", but the entry is found under the full path of
         // that picture in the folder of the index.
         return index.find((std::filesystem::path(path).parent_path() / "a.png").string()) !=
                nullptr;
     },
     "bytes it may hold"},
    {"BitmapFont", "font.fnt", fileLimits::kBitmapFont, kFont, '\n',
     [](const std::string& path) { return BitmapFont::load(path) != nullptr; },
     "bytes it may hold"},
};

class BoundedReaders : public ::testing::TestWithParam<BoundCase> {
protected:
    void SetUp() override {
        // Fonts and textures are kept in shared caches, so they are emptied before and after each
        // test to keep one case from answering for another. The page picture has to exist because
        // the font description names it.
        BitmapFont::purge();
        TextureCache::resetShared();
        dir_.writeSolidPng("page.png", 8, 8, {255, 255, 255, 255});
    }
    void TearDown() override {
        BitmapFont::purge();
        TextureCache::resetShared();
    }
    std::string write(const std::string& name, std::size_t size) {
        // Grows the content with filler up to the size asked, and never cuts it: a size below the
        // length of the content leaves it whole. A bound of 1000 with 57 bytes of content would
        // get 943 bytes of filler.
        std::string text = GetParam().content;
        text.resize(std::max(size, text.size()), GetParam().padding);
        return dir_.writeText(name, text);
    }
    // Counts matches instead of asking whether there is one, so that a reader reporting the same
    // refusal twice is noticed.
    static std::size_t linesSaying(const LogRecorder& log, const std::string& text) {
        return static_cast<std::size_t>(
            std::count_if(log.lines().begin(), log.lines().end(), [&](const auto& line) {
                return line.message.find(text) != std::string::npos;
            }));
    }
    TempDir dir_;
};

TEST_P(BoundedReaders, AFileAtItsBoundIsReadAndOneByteMoreIsRefusedInOneLine) {
    const BoundCase& c = GetParam();
    {
        LogRecorder log;
        // The names begin with "at-" and "over-" so that the two files have different paths, and a
        // result kept for the first cannot serve the second.
        EXPECT_TRUE(c.read(write(std::string("at-") + c.file, c.limit)));
        EXPECT_EQ(linesSaying(log, c.refusal), 0u);
    }
    LogRecorder log;
    // The second recorder starts empty, so the counts below concern this file alone. One byte over
    // the bound is the smallest excess there is.
    const std::string over = write(std::string("over-") + c.file, c.limit + 1);
    EXPECT_FALSE(c.read(over));
    EXPECT_EQ(linesSaying(log, c.refusal), 1u);
    EXPECT_EQ(linesSaying(log, over), 1u) << "the line names the file";
}

TEST_P(BoundedReaders, ALinkToAnEndlessDeviceIsReadOnlyToTheBound) {
    const BoundCase& c = GetParam();
    const std::string link = dir_.file(std::string("zero-") + c.file);
    // The device has no end and its reported size does not tell how much it will give, so the
    // bound has to hold while reading. A reader that trusted the size or read to the end would not
    // return.
    std::filesystem::create_symlink("/dev/zero", link);
    LogRecorder log;
    EXPECT_FALSE(c.read(link));
    EXPECT_EQ(linesSaying(log, c.refusal), 1u);
}

INSTANTIATE_TEST_SUITE_P(Readers, BoundedReaders, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Pictures and sounds are far larger, so their files over the bound are sparse.
TEST(BoundedLargeFiles, PicturesAndSoundsOverTheirBoundAreRefusedInOneLine) {
    TempDir dir;
    // The reading function says whether the file was accepted, whatever form the loader's own
    // answer takes: a texture pointer for pictures, an empty trouble text for sounds.
    struct Case {
        const char* file;
        std::size_t limit;
        std::function<bool(const std::string&)> read;
    };
    const Case cases[] = {
        {"big.png", fileLimits::kPictureFile,
         [](const std::string& path) { return TextureCache::shared().addImage(path) != nullptr; }},
        {"big.ogg", fileLimits::kSoundFile,
         [](const std::string& path) { return soundFileTrouble(path).empty(); }},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(c.file);
        // The temporary stream is closed at the end of this statement, so the four bytes are on
        // disk before the file is resized.
        std::ofstream(path, std::ios::binary) << "\x89PNG";
        // Extends the file with zeros to one byte over its bound. Where the file system supports
        // holes, this takes almost no disk space or time.
        std::filesystem::resize_file(path, c.limit + 1);
        LogRecorder log;
        EXPECT_FALSE(c.read(path)) << c.file;
        EXPECT_TRUE(soundFileTrouble(path).find("bytes it may hold") != std::string::npos ||
                    log.contains(LogLevel::Warning, "bytes it may hold"))
            << c.file;
    }
    // The shared cache was used outside the fixture above, so it is cleared here by hand.
    TextureCache::resetShared();
}

} // namespace
} // namespace engine::test

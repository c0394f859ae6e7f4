/*
 * Checks how names become paths, how files are read under a bound, and how property lists are
 * parsed, from the plain byte reader up to the dictionary built on it. The resource directory is
 * static state, so the fixture points it at a fresh folder for each test and clears it afterwards.
 * Failures come back as an empty result, with the reason in a returned text or in a recorded log
 * line, and the tests look at both. The parser is also tested alone, on documents held in memory.
 */
#include "engine/base/LogRecorder.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

#include "tests/engine/storage/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::FileUtils;
using Dictionary = std::map<std::string, std::string>;

void writeFile(const std::filesystem::path& path, const std::string& text) {
    // The stream is a temporary that is closed when the statement ends, so a reader called next
    // finds all the bytes. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << text;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::setResourceDirectory(dir.path()); }
    void TearDown() override { FileUtils::setResourceDirectory({}); }
    TempDirectory dir;
};

TEST_F(FileUtilsTest, NamesResolveInTheResourceDirectory) {
    // The picture was not created: resolving a name only joins paths and does not ask whether the
    // file exists.
    EXPECT_EQ(FileUtils::fullPathForName("cards/h1.png"), (dir / "cards/h1.png").string());
    EXPECT_EQ(FileUtils::fullPathForName("/elsewhere/x.ogg"), "/elsewhere/x.ogg");
}

TEST_F(FileUtilsTest, ARelativeDirectoryResolvesOnceSoFullPathsStayPut) {
    // None of these folders has to exist. The ".." is folded in the path text, so
    // "some/resources/../res" becomes "some/res" under the current directory.
    FileUtils::setResourceDirectory("some/resources/../res");
    const std::string full = FileUtils::fullPathForName("Default480.jpg");
    EXPECT_EQ(full, (std::filesystem::current_path() / "some/res/Default480.jpg").string());
    // Resolving a full path again must give the same path, since a caller may pass on a name that
    // is already resolved.
    EXPECT_EQ(FileUtils::fullPathForName(full), full);
}

TEST_F(FileUtilsTest, ReadFileGivesEveryByteOrNothing) {
    // The length is given because the text holds a NUL after "12,7,", where a string made from the
    // bare literal would end. The eight bytes also fill the bound of 8 used below exactly.
    const std::string bytes("12,7,\0\xff\r\n", 8);
    writeFile(dir / "PlayEasyNumList", bytes);
    writeFile(dir / "empty", "");
    EXPECT_EQ(FileUtils::readFile(FileUtils::fullPathForName("PlayEasyNumList"), 8), bytes);
    // An empty file is a success with no bytes, and must stay distinct from the missing file,
    // which gives no value at all.
    EXPECT_EQ(FileUtils::readFile((dir / "empty").string(), 8), "");
    EXPECT_EQ(FileUtils::readFile((dir / "missing").string(), 8), std::nullopt);
    // A folder can be opened on some systems but not read as a file, so it has to count as a
    // failure and not as an empty file.
    EXPECT_EQ(FileUtils::readFile(dir.path().string(), 8), std::nullopt);
    EXPECT_EQ(FileUtils::readFile("", 8), std::nullopt);
}

// Why a bounded read gave nothing, for the reader's own log line; only a file over its bound
// is said by readFile itself, in one line.
TEST_F(FileUtilsTest, ABoundedReadSaysWhyItGaveNothing) {
    // Nine bytes, so a bound of 9 just admits the file and a bound of 8 misses by one.
    writeFile(dir / "nine", "123456789");
    struct Case {
        std::string path;
        std::size_t maxBytes;
        bool read;
        const char* trouble;
    };
    const Case cases[] = {
        {(dir / "nine").string(), 9, true, ""},
        {(dir / "nine").string(), 8, false, "larger than the 8 bytes it may hold"},
        {"/dev/zero", 1024, false, "larger than the 1024 bytes it may hold"},
        {(dir / "missing").string(), 8, false, "No such file or directory"},
        {dir.path().string(), 8, false, "it is a folder"},
        {"", 8, false, "no file name"},
    };
    for (const Case& c : cases) {
        engine::LogRecorder log;
        FileUtils::Read read = FileUtils::readBounded(c.path, c.maxBytes);
        EXPECT_EQ(read.bytes.has_value(), c.read) << c.path;
        EXPECT_NE(read.trouble.find(c.trouble), std::string::npos)
            << c.path << ": " << read.trouble;
        // The bounded read leaves reporting to its caller, so nothing may be logged up to here.
        // The same recorder then also catches what readFile says about the same path.
        EXPECT_TRUE(log.lines().empty()) << c.path;
        FileUtils::readFile(c.path, c.maxBytes);
        // The count covers both reads: one line when the file was over its bound, none for a
        // missing file, a folder or an empty name.
        EXPECT_EQ(log.lines().size(), read.tooLarge ? 1u : 0u) << c.path;
    }
}

TEST_F(FileUtilsTest, ReadDictionaryFromFile) {
    // A whole document as found in practice, with declaration, document type and line breaks
    // between the elements; none of these may end up in a key or a value.
    writeFile(dir / "ImageFileMapping.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n<dict>\n"
              "  <key>pause_btn_resume_normal</key>\n  <string>pause_resume.png</string>\n"
              "  <key>menu_bg</key><string>menu_bg.jpg</string>\n"
              "</dict>\n</plist>\n");
    EXPECT_EQ(
        FileUtils::readDictionary(FileUtils::fullPathForName("ImageFileMapping.plist")),
        (Dictionary{{"pause_btn_resume_normal", "pause_resume.png"}, {"menu_bg", "menu_bg.jpg"}}));
    EXPECT_TRUE(FileUtils::readDictionary((dir / "missing.plist").string()).empty());
}

// A dictionary that cannot be read is one warning naming the file and why; one that is read,
// even empty, says nothing.
TEST_F(FileUtilsTest, ReadDictionarySaysWhichFileItCouldNotReadAndWhy) {
    writeFile(dir / "empty.plist", "<plist><dict/></plist>");
    writeFile(dir / "broken.plist", "<plist><dict><key>a</key></dict></plist>");
    // A null reason marks a file that can be read and therefore must stay silent.
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {(dir / "empty.plist").string(), nullptr},
        {(dir / "broken.plist").string(), "the key a has no value"},
        {(dir / "missing.plist").string(), "No such file or directory"},
        {dir.path().string(), "it is a folder"},
    };
    for (const auto& c : cases) {
        engine::LogRecorder log;
        // The result is empty in all four cases, so only the log tells a good empty dictionary
        // from a failed read.
        EXPECT_TRUE(FileUtils::readDictionary(c.path).empty()) << c.path;
        if (c.why == nullptr) {
            EXPECT_TRUE(log.lines().empty()) << c.path;
            // With no line recorded, the checks below would index past the end.
            continue;
        }
        ASSERT_EQ(log.lines().size(), 1u) << c.path;
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "property list " + c.path))
            << log.lines()[0].message;
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, c.why)) << log.lines()[0].message;
    }
}

// The expected dictionary is compared as a whole, so an entry too many fails a case just as a
// missing one does.
struct PlistCase {
    const char* name;
    const char* xml;
    Dictionary expected;
    const char* trouble; // part of why the document is refused; "" when it is taken
};

// A refusal is total. In "KeyWithoutValue" the entry a = 1 is complete before the fault at b, and
// in "TwoTopDicts" the first dictionary is sound, yet both expect nothing. Skipped containers are
// different: in "ContainersSkipped" the keys "list" and "inner" are dropped without trouble, and
// the nested k does not leak into the top dictionary.
const PlistCase kPlists[] = {
    {"EmptyDict", "<plist><dict/></plist>", {}, ""},
    {"EntitiesAndEmptyText",
     "<plist><dict><key>a&amp;b</key><string>&lt;x&gt; &quot;y&quot;</string>"
     "<key>empty</key><string/><key>blank</key><string></string></dict></plist>",
     {{"a&b", "<x> \"y\""}, {"empty", ""}, {"blank", ""}},
     ""},
    {"OtherValuesAsText",
     "<plist><dict><key>n</key><integer>42</integer><key>r</key><real>1.5</real>"
     "<key>t</key><true/><key>f</key><false/></dict></plist>",
     {{"n", "42"}, {"r", "1.5"}, {"t", "true"}, {"f", "false"}},
     ""},
    {"ContainersSkipped",
     "<plist><dict><key>list</key><array><string>x</string></array>"
     "<key>inner</key><dict><key>k</key><string>v</string></dict>"
     "<key>after</key><string>kept</string></dict></plist>",
     {{"after", "kept"}},
     ""},
    {"CommentsIgnored",
     "<plist><dict><!-- note --><key>k</key><!-- note --><string>v</string></dict></plist>",
     {{"k", "v"}},
     ""},
    {"NotXml", "key = value", {}, "not XML"},
    {"Empty", "", {}, "not XML"},
    {"Unclosed", "<plist><dict><key>k</key><string>v</string></dict>", {}, "not XML"},
    {"RootNotPlist", "<dict><key>k</key><string>v</string></dict>", {}, "no <plist> at its root"},
    {"TopNotDict", "<plist><array><string>v</string></array></plist>", {}, "one <dict>"},
    {"TwoTopDicts",
     "<plist><dict><key>a</key><string>1</string></dict><dict/></plist>",
     {},
     "one <dict>"},
    {"ValueWithoutKey",
     "<plist><dict><string>v</string></dict></plist>",
     {},
     "a <string> where a <key> belongs"},
    {"KeyWithoutValue",
     "<plist><dict><key>a</key><string>1</string><key>b</key></dict></plist>",
     {},
     "the key b has no value"},
    {"UnknownValueElement",
     "<plist><dict><key>a</key><picture>x</picture></dict></plist>",
     {},
     "the value of a is a <picture>"},
};

class PropertyListTest : public ::testing::TestWithParam<PlistCase> {};

// Calls the parser without the second argument, so this also covers leaving out the place for the
// reason.
TEST_P(PropertyListTest, ParsesTopDictionaryOrNothing) {
    EXPECT_EQ(engine::parsePropertyList(GetParam().xml), GetParam().expected);
}

TEST_P(PropertyListTest, SaysWhyADocumentIsRefused) {
    // Filled beforehand, so that a document that is taken has to clear the text. A parser that
    // wrote only on failure would leave the old words standing.
    std::string trouble = "left from before";
    engine::parsePropertyList(GetParam().xml, &trouble);
    if (*GetParam().trouble == '\0') {
        EXPECT_EQ(trouble, "");
    } else {
        // Looks for a part of the reason only, so the wording around it may change without
        // touching the table.
        EXPECT_NE(trouble.find(GetParam().trouble), std::string::npos) << trouble;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, PropertyListTest, ::testing::ValuesIn(kPlists),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

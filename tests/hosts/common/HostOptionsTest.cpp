/*
 * Checks how the command line becomes host options. parseHostOptions returns the options together
 * with an error text, which is empty on success, so the tests look at the error before they trust
 * the options. parseWindowSize is tried by itself on texts at and beyond its limits.
 */
#include "hosts/common/HostOptions.h"

#include <gtest/gtest.h>

namespace hosts {
namespace {

// Differs from the 800x480 given in the first test, so a window option that was ignored would
// show.
constexpr engine::Size kDefault{480, 320};

TEST(HostOptions, TakesEveryOptionAndKeepsPositionalArguments) {
    // The list holds the arguments alone, without the program's name. The first has no dashes in
    // front and must come out as positional.
    ParsedOptions parsed = parseHostOptions(
        {"run.script", "--window", "800x480", "--resources", "res", "--data-dir", "/tmp/d"},
        kDefault);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.window, (engine::Size{800, 480}));
    EXPECT_EQ(parsed.options.resources, std::filesystem::path("res"));
    EXPECT_EQ(parsed.options.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(parsed.options.positional, std::vector<std::string>{"run.script"});
}

TEST(HostOptions, LeavesWhatIsNotGivenToTheDefaults) {
    ParsedOptions parsed = parseHostOptions({}, kDefault);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.window, kDefault);
    // An option that was not given stays unset, which is different from an empty path.
    EXPECT_FALSE(parsed.options.resources);
    EXPECT_FALSE(parsed.options.dataDir);
}

struct BadArguments {
    std::vector<std::string> args;
    // A part of the expected message, so the rest of its wording may change freely.
    const char* says;
};

// GoogleTest finds this by the parameter's type and prints the arguments for a failed case instead
// of raw bytes.
void PrintTo(const BadArguments& c, std::ostream* os) {
    for (const std::string& arg : c.args) {
        *os << arg << ' ';
    }
}

class HostOptionsError : public testing::TestWithParam<BadArguments> {};

TEST_P(HostOptionsError, SaysWhatIsWrong) {
    ParsedOptions parsed = parseHostOptions(GetParam().args, kDefault);
    EXPECT_NE(parsed.error.find(GetParam().says), std::string::npos) << parsed.error;
}

// A missing value and an empty one are separate mistakes: --data-dir at the end of the line needs
// a value, while --data-dir followed by "" names no folder.
INSTANTIATE_TEST_SUITE_P(
    Arguments, HostOptionsError,
    testing::Values(BadArguments{{"--window"}, "--window needs a value"},
                    BadArguments{{"--data-dir"}, "--data-dir needs a value"},
                    BadArguments{{"--data-dir", ""},
                                 "--data-dir names no folder: the name is empty"},
                    BadArguments{{"--resources", ""}, "--resources names no folder"},
                    BadArguments{{"--window", "800"}, "--window wants WxH"},
                    BadArguments{{"--fullscreen"}, "unknown option --fullscreen"}));

struct WindowText {
    const char* text;
    // nullopt where the text must be refused.
    std::optional<engine::Size> size;
};

void PrintTo(const WindowText& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class WindowSizeText : public testing::TestWithParam<WindowText> {};

TEST_P(WindowSizeText, ParsesOnlyTwoPositiveWholeNumbers) {
    EXPECT_EQ(parseWindowSize(GetParam().text), GetParam().size);
}

// The limit shows at 8192, taken as a height, and 8193, refused as a width. 99999999999 does not
// fit a 32-bit int and must be refused, not wrapped to some smaller number. The x must be a small
// letter, with nothing after the second number.
INSTANTIATE_TEST_SUITE_P(
    Texts, WindowSizeText,
    testing::Values(WindowText{"480x320", engine::Size{480, 320}},
                    WindowText{"1x8192", engine::Size{1, 8192}},
                    WindowText{"8193x320", std::nullopt}, WindowText{"16384x16384", std::nullopt},
                    WindowText{"0x320", std::nullopt}, WindowText{"480x0", std::nullopt},
                    WindowText{"-480x320", std::nullopt}, WindowText{"480x", std::nullopt},
                    WindowText{"x320", std::nullopt}, WindowText{"480X320", std::nullopt},
                    WindowText{"480x320x2", std::nullopt}, WindowText{"48.5x320", std::nullopt},
                    WindowText{"99999999999x320", std::nullopt},
                    WindowText{"480x16385", std::nullopt}, WindowText{"", std::nullopt}));

} // namespace
} // namespace hosts

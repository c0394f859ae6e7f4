/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions, for valid text and for
 * malformed input.
 */
#include "hosts/jni/JavaStrings.h"

#include <gtest/gtest.h>

namespace hosts {
namespace {

TEST(JavaStrings, TextCrossesBothWaysUnchanged) {
    const char* const texts[] = {
        "", "Default480.jpg", "caf\xC3\xA9", "\xE2\x99\xA5 hearts", "\xF0\x9F\x82\xA1 ace",
    };
    for (const char* text : texts) {
        EXPECT_EQ(utf8FromUtf16(utf16FromUtf8(text)), text) << text;
    }
    // U+1F0A1 less 0x10000 is 0xF0A1; its upper bits give 0xD83C and its low ten bits, 0x0A1, give
    // 0xDCA1.
    EXPECT_EQ(utf16FromUtf8("\xF0\x9F\x82\xA1"), (std::u16string{0xD83C, 0xDCA1}));
    // The explicit length keeps the text from ending at the zero byte.
    EXPECT_EQ(utf16FromUtf8(std::string_view("a\0b", 3)), (std::u16string{u'a', 0, u'b'}));
}

TEST(JavaStrings, WhatIsNotUtf8BecomesTheReplacementCharacter) {
    struct Case {
        const char* name;
        std::string in;
        std::u16string out;
    };
    // One replacement stands for each rejected byte, not for each broken sequence: the three
    // surrogate bytes give three.
    const Case cases[] = {
        {"lone continuation", "a\x80z", u"a\uFFFDz"},
        {"cut short", "a\xE2\x99", u"a\uFFFD\uFFFD"},
        {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond unicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"latin-1 byte", "caf\xE9!", u"caf\uFFFD!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16FromUtf8(c.in), c.out) << c.name;
    }
    // The literal is split because "b" is a hex digit and would be read as part of the escape.
    EXPECT_EQ(utf8FromUtf16(std::u16string{u'a', 0xD800, u'b'}), "a\xEF\xBF\xBD"
                                                                 "b");
    EXPECT_EQ(utf8FromUtf16(std::u16string{0xDC00}), "\xEF\xBF\xBD");
}

} // namespace
} // namespace hosts

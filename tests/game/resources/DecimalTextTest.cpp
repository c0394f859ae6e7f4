/*
 * One table of texts drives readDecimalPrefix: leading spaces, a sign and zeros are accepted, the
 * number ends at the first other character, text without digits gives 0, and a value outside int
 * gives nullopt.
 */
#include "game/resources/DecimalText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    std::optional<int> value;
};

TEST(DecimalText, ReadsLikeAtoiButRefusesNumbersOutOfRange) {
    const Case cases[] = {
        {"12", 12},
        {"007", 7},
        {"  42", 42},
        {"+5", 5},
        {"-3", -3},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readDecimalPrefix(c.text), c.value) << '"' << c.text << '"';
    }
}

} // namespace

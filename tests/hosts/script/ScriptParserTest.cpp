#include "hosts/script/ScriptParser.h"

#include <gtest/gtest.h>

namespace hosts {
namespace {

using Kind = ScriptStep::Kind;

ScriptStep frames(long n, int line = 1) {
    return ScriptStep::frameCount(n, line);
}
ScriptStep touch(Kind kind, float x, float y, int line = 1) {
    return ScriptStep::touch(kind, {x, y}, line);
}
ScriptStep bare(Kind kind, int line = 1) {
    return ScriptStep::bare(kind, line);
}

struct GoodLine {
    const char* text;
    std::vector<ScriptStep> steps;
};

void PrintTo(const GoodLine& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ScriptParserGoodLine : public testing::TestWithParam<GoodLine> {};

TEST_P(ScriptParserGoodLine, BecomesItsSteps) {
    ParsedScript script = parseScript(GetParam().text);
    EXPECT_EQ(script.errorLine, 0) << script.error;
    EXPECT_EQ(script.steps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptParserGoodLine,
    testing::Values(
        GoodLine{"frames 3", {frames(3)}}, GoodLine{"frames 0", {}},
        // wait rounds up to whole frames, and a whole second is exactly 60 of them.
        GoodLine{"wait 1", {frames(60)}}, GoodLine{"wait 0.5", {frames(30)}},
        GoodLine{"wait 0.01", {frames(1)}}, GoodLine{"wait 0.0166667", {frames(1)}},
        GoodLine{"wait 0.017", {frames(2)}}, GoodLine{"wait 0.02", {frames(2)}},
        GoodLine{"wait 0", {}}, GoodLine{"down 10 20.5", {touch(Kind::Down, 10, 20.5f)}},
        GoodLine{"move -5 400", {touch(Kind::Move, -5, 400)}},
        GoodLine{"up 1e2 3", {touch(Kind::Up, 100, 3)}},
        GoodLine{"tap 7 8", {touch(Kind::Down, 7, 8), frames(1), touch(Kind::Up, 7, 8), frames(1)}},
        GoodLine{"drag 0 0 20 40 2",
                 {touch(Kind::Down, 0, 0), touch(Kind::Move, 10, 20), frames(1),
                  touch(Kind::Move, 20, 40), frames(1), touch(Kind::Up, 20, 40)}},
        GoodLine{"back", {bare(Kind::Back)}}, GoodLine{"background", {bare(Kind::Background)}},
        GoodLine{"foreground", {bare(Kind::Foreground)}}, GoodLine{"dump", {bare(Kind::Dump)}},
        GoodLine{"quit", {bare(Kind::Quit)}},
        GoodLine{"screenshot out/a.png", {ScriptStep::screenshot("out/a.png", 1)}},
        GoodLine{"  frames\t2   # two frames", {frames(2)}},
        GoodLine{"dump\r", {bare(Kind::Dump)}}));

TEST(ScriptParser, DragMovesEightTimesByDefaultAndEndsAtItsTarget) {
    ParsedScript script = parseScript("drag 0 0 80 0");
    ASSERT_EQ(script.errorLine, 0);
    int moves = 0;
    for (const ScriptStep& step : script.steps) {
        moves += step.kind == Kind::Move;
    }
    EXPECT_EQ(moves, 8);
    EXPECT_EQ(script.steps.front(), touch(Kind::Down, 0, 0));
    EXPECT_EQ(script.steps.back(), touch(Kind::Up, 80, 0));
    EXPECT_EQ(script.steps[script.steps.size() - 3], touch(Kind::Move, 80, 0));
}

TEST(ScriptParser, StepsKeepTheLineTheyCameFromPastCommentsAndBlankLines) {
    ParsedScript script = parseScript("# setup\n\nframes 1\n   # note\ndump\n");
    ASSERT_EQ(script.errorLine, 0);
    EXPECT_EQ(script.steps, (std::vector<ScriptStep>{frames(1, 3), bare(Kind::Dump, 5)}));
}

struct BadLine {
    const char* text;
    int line;
    const char* reason;
};

void PrintTo(const BadLine& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ScriptParserBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserBadLine, StopsAtTheFirstBadLineAndSaysWhy) {
    ParsedScript script = parseScript(GetParam().text);
    EXPECT_EQ(script.errorLine, GetParam().line);
    EXPECT_NE(script.error.find(GetParam().reason), std::string::npos) << script.error;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ScriptParserBadLine,
    testing::Values(
        BadLine{"frames 1\njump 3 4\nfoo", 2, "unknown command \"jump\""},
        BadLine{"Frames 1", 1, "unknown command"}, BadLine{"frames", 1, "frames wants"},
        BadLine{"frames -1", 1, "frames wants"}, BadLine{"frames 1.5", 1, "frames wants"},
        BadLine{"frames 1000001", 1, "frames wants"},
        BadLine{"frames 99999999999999999999", 1, "frames wants"},
        BadLine{"frames 2 3", 1, "frames wants"}, BadLine{"wait -1", 1, "wait wants"},
        BadLine{"wait soon", 1, "wait wants"}, BadLine{"wait nan", 1, "wait wants"},
        BadLine{"wait 1e9", 1, "wait wants"}, BadLine{"tap 1", 1, "tap wants"},
        BadLine{"down 1 y", 1, "down wants"}, BadLine{"move inf 2", 1, "move wants"},
        BadLine{"down 1e300 2", 1, "down wants"}, BadLine{"drag 0 0 2 -1e7", 1, "drag wants"},
        BadLine{"up 1 2 3", 1, "up wants"}, BadLine{"drag 0 0 1", 1, "drag wants"},
        BadLine{"drag 0 0 1 1 0", 1, "drag wants"}, BadLine{"drag 0 0 1 1 2.5", 1, "drag wants"},
        BadLine{"screenshot", 1, "screenshot wants"},
        BadLine{"screenshot a b", 1, "screenshot wants"},
        BadLine{"dump now", 1, "dump takes nothing"},
        BadLine{"\n\n  quit 1 # late", 3, "quit takes nothing"}));

} // namespace
} // namespace hosts

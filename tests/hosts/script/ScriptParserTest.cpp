#include "hosts/script/ScriptParser.h"

#include <gtest/gtest.h>

#include <string>

namespace hosts {

// GoogleTest finds this by argument-dependent lookup, which searches hosts itself but not the
// unnamed namespace below, so it has to stay out here. Each kind prints the same fields, so two
// steps can be compared field by field.
void PrintTo(const ScriptStep& step, std::ostream* os) {
    *os << "{kind " << static_cast<int>(step.kind) << ", line " << step.line << ", frames "
        << step.frames << ", touches";
    for (const engine::TouchPoint& t : step.touches) {
        *os << ' ' << t.id << '@' << t.location.x << ',' << t.location.y;
    }
    *os << ", drag " << step.drag.finger << ' ' << step.drag.from.x << ',' << step.drag.from.y
        << ' ' << step.drag.to.x << ',' << step.drag.to.y << ' ' << step.drag.moves << ", file '"
        << step.file << "'}";
}

namespace {

using Kind = ScriptStep::Kind;

// The count sits inside one step: frames(60) is a single step of sixty frames, not sixty steps.
ScriptStep frames(long n, int line = 1) {
    return ScriptStep::frameCount(n, line);
}
ScriptStep touch(Kind kind, float x, float y, int line = 1, int finger = 0) {
    return ScriptStep::touch(kind, engine::Point{x, y}, line, finger);
}
ScriptStep touches(Kind kind, engine::TouchPoints points, int line = 1) {
    return ScriptStep::touch(kind, std::move(points), line);
}
// A drag stays one step holding its ends and its number of moves, where a tap is written out as
// four steps. That keeps a drag of 10000 moves as small as one of 2.
ScriptStep drag(int finger, engine::Point from, engine::Point to, long moves, int line = 1) {
    return ScriptStep::dragStep({finger, from, to, moves}, line);
}
ScriptStep bare(Kind kind, int line = 1) {
    return ScriptStep::bare(kind, line);
}

struct GoodLine {
    const char* text;
    // Empty for a line that is legal but asks for nothing, such as "frames 0" or "wait 0".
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
        GoodLine{"drag 0 0 20 40 2", {drag(0, {0, 0}, {20, 40}, 2)}},
        GoodLine{"drag 0 0 80 0", {drag(0, {0, 0}, {80, 0}, 8)}},
        GoodLine{"finger 3 down 1 2", {touch(Kind::Down, 1, 2, 1, 3)}},
        GoodLine{"finger 0 up 1 2", {touch(Kind::Up, 1, 2)}},
        GoodLine{
            "finger 9 tap 7 8",
            {touch(Kind::Down, 7, 8, 1, 9), frames(1), touch(Kind::Up, 7, 8, 1, 9), frames(1)}},
        GoodLine{"finger 2 drag 0 0 20 40 2", {drag(2, {0, 0}, {20, 40}, 2)}},
        // A together block is one event of its fingers, in their order, from its first line.
        GoodLine{"together\n  finger 1 move 5 6\n  move 1 2\nend",
                 {touches(Kind::Move, {{1, {5, 6}}, {0, {1, 2}}})}},
        GoodLine{
            "frames 1\ntogether # both\ndown 1 2\n\nfinger 4 down 3 4\nend\ndump",
            {frames(1), touches(Kind::Down, {{0, {1, 2}}, {4, {3, 4}}}, 2), bare(Kind::Dump, 7)}},
        GoodLine{"together\nfinger 2 up 1 1\nend", {touch(Kind::Up, 1, 1, 1, 2)}},
        GoodLine{"back", {bare(Kind::Back)}}, GoodLine{"background", {bare(Kind::Background)}},
        GoodLine{"foreground", {bare(Kind::Foreground)}}, GoodLine{"dump", {bare(Kind::Dump)}},
        GoodLine{"quit", {bare(Kind::Quit)}},
        GoodLine{"key ctrl+z", {ScriptStep::keyStep(engine::KeyPress::of('z', true), 1)}},
        GoodLine{"key page-down",
                 {ScriptStep::keyStep(engine::KeyPress::of(engine::Key::PageDown), 1)}},
        GoodLine{"screenshot out/a.png", {ScriptStep::screenshot("out/a.png", 1)}},
        GoodLine{"  frames\t2   # two frames", {frames(2)}},
        GoodLine{"dump\r", {bare(Kind::Dump)}}));

// A script's memory grows with its length, whatever its lines ask for: 64 KB of the longest
// drags once took gigabytes before the first step ran.
TEST(ScriptParser, EveryLineMakesAHandfulOfStepsAtMost) {
    // These sit at or near the largest counts accepted: 1000000 frames is the limit, as 1000001 is
    // refused below, and wait 16666 comes to 16666 * 60 = 999960 frames.
    const std::vector<std::string> heaviest = {"drag 0 0 479 319 10000",
                                               "finger 9 drag 0 0 1 1 10000",
                                               "frames 1000000",
                                               "wait 16666",
                                               "tap 1 1",
                                               "finger 1 tap 1 1"};
    for (const std::string& line : heaviest) {
        std::string text;
        int lines = 0;
        while (text.size() < 64 * 1024) {
            text += line + '\n';
            ++lines;
        }
        ParsedScript script = parseScript(text);
        // A refused line would leave few steps and slip under the bound, so the text has to parse
        // first.
        ASSERT_EQ(script.errorLine, 0) << line << ": " << script.error;
        // Four is what a tap makes: down, a frame, up, a frame. "tap 1 1" with its newline is 8
        // bytes, so 8192 lines fill the text and may make 32768 steps.
        EXPECT_LE(script.steps.size(), 4u * lines) << line;
    }
}

TEST(ScriptParser, LinesMayComeOneAtATime) {
    ScriptParser parser;
    std::vector<ScriptStep> steps;
    EXPECT_TRUE(parser.addLine("together", steps));
    EXPECT_TRUE(parser.addLine("finger 1 down 1 2", steps));
    EXPECT_TRUE(steps.empty()); // the event is not complete before its end
    EXPECT_FALSE(parser.finish());
    EXPECT_EQ(parser.errorLine(), 1);
    EXPECT_EQ(parser.error(), "together has no end");

    ScriptParser next;
    EXPECT_TRUE(next.addLine("together", steps));
    EXPECT_TRUE(next.addLine("finger 1 down 1 2", steps));
    EXPECT_TRUE(next.addLine("end", steps));
    EXPECT_EQ(steps, (std::vector<ScriptStep>{touch(Kind::Down, 1, 2, 1, 1)}));
    EXPECT_FALSE(next.addLine("jump", steps));
    EXPECT_FALSE(next.addLine("dump", steps)); // nothing more after a wrong line
    // The refused dump was the fifth line, yet the error stays at the fourth: the first one is
    // kept. Neither refused line added a step.
    EXPECT_EQ(next.errorLine(), 4);
    EXPECT_EQ(steps.size(), 1u);
}

TEST(ScriptParser, StepsKeepTheLineTheyCameFromPastCommentsAndBlankLines) {
    ParsedScript script = parseScript("# setup\n\nframes 1\n   # note\ndump\n");
    ASSERT_EQ(script.errorLine, 0);
    EXPECT_EQ(script.steps, (std::vector<ScriptStep>{frames(1, 3), bare(Kind::Dump, 5)}));
}

// A line far too long to be a command is quoted only in part.
TEST(ScriptParserEcho, AnUnknownCommandOfTenMegabytesIsCutInTheError) {
    const std::string word = "jump" + std::string(10 << 20, 'x');
    ParsedScript script = parseScript("dump\n" + word + " 1 2\n");
    EXPECT_EQ(script.errorLine, 2);
    EXPECT_EQ(script.error, "unknown command \"jumpxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026\"");
    EXPECT_EQ(echoed("short"), "short");
    EXPECT_EQ(echoed(std::string(kEchoedWordBytes, 'a')), std::string(kEchoedWordBytes, 'a'));
    // Cut on a character boundary: "é" is two bytes, and the 40th byte is the first of one.
    EXPECT_EQ(echoed(std::string(39, 'a') + "\u00e9\u00e9"), std::string(39, 'a') + "\u2026");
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
    // The reason need only occur somewhere in the message, so a row can give just the part that
    // matters to it.
    EXPECT_NE(script.error.find(GetParam().reason), std::string::npos) << script.error;
}

// Command names are matched with their case, so "Frames" is unknown. 99999999999999999999 does not
// fit a 64-bit integer and 1e300 does not fit a float, while -1e7 would fit but is refused as a
// coordinate all the same. An unclosed together is reported at its opening line, an empty one at
// its end. After a valid finger prefix the inner command makes the complaint: "finger 1 down 1"
// fails as down, not as finger.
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
        BadLine{"dump now", 1, "dump takes nothing"}, BadLine{"key", 1, "key wants one key"},
        BadLine{"key Z", 1, "key wants one key"}, BadLine{"key a b", 1, "key wants one key"},
        BadLine{"together\nkey a\nend", 2, "only down, move and up"},
        BadLine{"\n\n  quit 1 # late", 3, "quit takes nothing"},
        BadLine{"finger 10 down 1 2", 1, "finger wants a finger from 0 to 9"},
        BadLine{"finger -1 down 1 2", 1, "finger wants"}, BadLine{"finger 1", 1, "finger wants"},
        BadLine{"finger down 1 2", 1, "finger wants"}, BadLine{"finger 1 dump", 1, "finger wants"},
        BadLine{"finger 1 finger 2 down 1 2", 1, "finger wants"},
        BadLine{"finger 1 down 1", 1, "down wants two numbers"},
        BadLine{"together\ndown 1 2", 1, "together has no end"},
        BadLine{"together\nend", 2, "together holds no touches"},
        BadLine{"frames 1\nend", 2, "end without together"},
        BadLine{"together 2", 1, "together takes nothing"},
        BadLine{"together\ndown 1 2\nend now", 3, "end takes nothing"},
        BadLine{"together\ntogether", 2, "together inside the together of line 1"},
        BadLine{"together\ndown 1 2\nframes 1\nend", 3, "only down, move and up"},
        BadLine{"together\ntap 1 2\nend", 2, "only down, move and up"},
        BadLine{"together\ndrag 0 0 1 1\nend", 2, "only down, move and up"},
        BadLine{"together\ndown 1 2\nfinger 1 move 1 2\nend", 3,
                "one kind: this is move, the first was down"},
        BadLine{"together\nfinger 2 up 1 2\nfinger 2 up 3 4\nend", 3,
                "finger 2 is already in this together"},
        BadLine{"together\nmove 1 2\njump\nend", 3, "unknown command \"jump\""}));

} // namespace
} // namespace hosts

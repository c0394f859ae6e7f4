/*
 * Tests the script console, which reads commands from a stream and carries them out on a live
 * session, along with the commands a program can add to the script language. A stream buffer
 * releases one line at a time and notes how much had been printed by then, which shows that a
 * line's work is done before the next is read. Output, errors and the application's touch log are
 * then compared with exact text. In these runs the console returns 0 when all went well, 1 after a
 * step that failed and 2 after a line that could not be parsed.
 */
#include "hosts/script/ScriptConsole.h"

#include "ScriptTestApp.h"
#include "engine/files/TemporaryDirectory.h"
#include "hosts/script/ScriptParser.h"
#include "hosts/script/ScriptSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>

namespace hosts {
namespace {

using testing::ScriptTestApp;

// "note WORD...": the arguments as written into a list; "refuse": a command that fails.
ScriptCommands testCommands(std::vector<ScriptCommands::Arguments>* notes) {
    // A command is a parser and an action. The parser runs when the line is read and reports
    // through its error argument; the action runs later and returns its error text, empty for
    // success. The list behind the pointer must outlive the commands.
    ScriptCommands commands;
    commands.add(
        "note",
        [](std::string_view raw, std::string* error) -> std::optional<ScriptCommands::Arguments> {
            if (ScriptCommands::words(raw).empty()) {
                *error = "wants words";
                return std::nullopt;
            }
            // The raw text is kept as one argument, spaces included, which lets tests see exactly
            // what the parser was handed.
            return ScriptCommands::Arguments{std::string(raw)};
        },
        [notes](ScriptSession&, const ScriptCommands::Arguments& arguments) {
            notes->push_back(arguments);
            return std::string();
        });
    commands.add(
        "refuse",
        [](std::string_view, std::string*) { return std::optional(ScriptCommands::Arguments{}); },
        [](ScriptSession&, const ScriptCommands::Arguments&) { return std::string("no way"); });
    return commands;
}

TEST(ScriptProgramCommands, AreParsedFromTheirRawTextAndUnknownWithoutTheList) {
    std::vector<ScriptCommands::Arguments> notes;
    ScriptCommands commands = testCommands(&notes);
    ParsedScript parsed = parseScript("frames 1\n  note  a#b c \n", &commands);
    ASSERT_EQ(parsed.errorLine, 0) << parsed.error;
    ASSERT_EQ(parsed.steps.size(), 2u);
    // A "#" inside a word is kept as text. In the next script it stands alone and starts a
    // comment, which leaves "note" without words.
    EXPECT_EQ(parsed.steps[1], ScriptStep::programCommand("note", {"  a#b c "}, 2));

    ParsedScript bad = parseScript("frames 1\nnote # nothing\n", &commands);
    EXPECT_EQ(bad.errorLine, 2);
    EXPECT_EQ(bad.error, "note: wants words");

    ParsedScript without = parseScript("note a\n");
    EXPECT_EQ(without.errorLine, 1);
    EXPECT_EQ(without.error, "unknown command \"note\"");
}

// Hands out one line at a time, and writes down how many dump lines had been printed by then.
class LineByLine : public std::streambuf {
public:
    LineByLine(std::vector<std::string> lines, const std::ostringstream& out)
        : lines_(std::move(lines)), out_(out) {}

    // Gets one entry for each line handed out and none for the end of input.
    std::vector<int> dumpsBeforeLine;

protected:
    // The stream calls this when its buffer is used up, that is, when the console asks for another
    // line. The added newline matters: without it, reading a line would go on into this method to
    // look for its end and fetch the next line too early.
    int_type underflow() override {
        if (next_ == lines_.size()) {
            return traits_type::eof();
        }
        const std::string text = out_.str();
        dumpsBeforeLine.push_back(static_cast<int>(std::count(text.begin(), text.end(), '\n')));
        // The stream keeps pointers into this string, so it has to be a member and not a local.
        current_ = lines_[next_++] + "\n";
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        // Goes through unsigned char, so a byte of 0xFF is not taken for the end of input. An
        // empty line still has its newline to return.
        return traits_type::to_int_type(current_[0]);
    }

private:
    std::vector<std::string> lines_;
    const std::ostringstream& out_;
    std::size_t next_ = 0;
    std::string current_;
};

class ScriptConsoleTest : public ::testing::Test {
protected:
    ScriptConsoleTest()
        : session_({{480, 320}, "/no/resources", dir_.path()},
                   {[] { return std::make_unique<ScriptTestApp>(); }, ScriptTestApp::kClassPath}),
          commands_(testCommands(&notes_)) {}

    // The buffer is kept in a member so that a test can look at its counts after the run; the
    // stream around it ends with this call.
    int run(const std::vector<std::string>& lines) {
        input_ = std::make_unique<LineByLine>(lines, out_);
        std::istream in(input_.get());
        return runScriptConsole(session_, &commands_, in, out_, err_);
    }

    ScriptTestApp& app() { return static_cast<ScriptTestApp&>(session_.application()); }

    // The order of these members matters: the session is built with the directory's path, and the
    // commands write into the notes.
    engine::TemporaryDirectory dir_;
    ScriptSession session_;
    std::vector<ScriptCommands::Arguments> notes_;
    ScriptCommands commands_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::unique_ptr<LineByLine> input_;
};

TEST_F(ScriptConsoleTest, EachLineIsCarriedOutAndItsDumpPrintedBeforeTheNextIsRead) {
    EXPECT_EQ(run({"dump", "tap 5 6", "dump", "frames 3", "dump"}), 0);
    // The five entries are the dumps printed before each line was read: none before the first, one
    // after it, and two once the third line is done. The last dump comes after the last reading
    // and so isn't counted.
    EXPECT_EQ(input_->dumpsBeforeLine, (std::vector<int>{0, 1, 1, 2, 2}));
    EXPECT_EQ(app().log->events, (std::vector<std::string>{"one down 5,6 @0", "down 5,6 @0",
                                                           "one up 5,6 @1", "up 5,6 @1"}));
    // The tap accounts for two of the five frames, pressing on frame 0 and letting go on frame 1.
    EXPECT_EQ(session_.director().frameCount(), 5);
    EXPECT_EQ(err_.str(), "");
}

// A together block spans lines: the console hands its event on at its end, as a file does. A
// wrong line inside is skipped as if it had not been given, and the block goes on.
TEST_F(ScriptConsoleTest, ATogetherBlockOverSeveralLinesIsOneEvent) {
    EXPECT_EQ(run({"together", "down 10 10", "finger 1 down 50 50", "end", "frames 1", "together",
                   "up 10 10", "jump", "end", "together", "finger 1 up 50 50"}),
              2);
    EXPECT_EQ(app().log->events, (std::vector<std::string>{
                                     "one down 10,10 @0", "one down 1:50,50 @0",
                                     "down 10,10 1:50,50 @0", "one up 10,10 @1", "up 10,10 @1"}));
    EXPECT_EQ(err_.str(), "line 8: unknown command \"jump\"\nline 10: together has no end\n");
}

TEST_F(ScriptConsoleTest, ABadLineIsReportedByItsNumberAndSkipped) {
    EXPECT_EQ(run({"frames 1", "", "jump 3", "tap 1", "note x", "frames 1"}), 2);
    EXPECT_EQ(err_.str(),
              "line 3: unknown command \"jump\"\nline 4: tap wants two numbers, X and Y\n");
    EXPECT_EQ(notes_, (std::vector<ScriptCommands::Arguments>{{" x"}}));
    EXPECT_EQ(session_.director().frameCount(), 2);
}

// The console reads through the same parser as a file: a block's event is carried out at its
// end, as one event, and a wrong line inside it is skipped with the block left open.
TEST_F(ScriptConsoleTest, ATogetherBlockSpansLinesAndSurvivesABadLineInside) {
    EXPECT_EQ(
        run({"together", "down 10 10", "dump", "finger 1 down 50 50", "end", "frames 1", "dump"}),
        2);
    EXPECT_EQ(err_.str(), "line 3: only down, move and up, of any finger, may stand between "
                          "together and end\n");
    EXPECT_EQ(app().log->events,
              (std::vector<std::string>{"one down 10,10 @0", "one down 1:50,50 @0",
                                        "down 10,10 1:50,50 @0"}));
    // The dump inside the block was refused, so nothing had been printed when any of the seven
    // lines was read; the one line of output comes from the final dump.
    EXPECT_EQ(input_->dumpsBeforeLine, (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
    const std::string dumped = out_.str();
    EXPECT_EQ(std::count(dumped.begin(), dumped.end(), '\n'), 1);
}

TEST_F(ScriptConsoleTest, InputEndingInsideATogetherBlockIsABadLineAndDeliversNothing) {
    EXPECT_EQ(run({"frames 1", "together", "down 10 10"}), 2);
    EXPECT_EQ(err_.str(), "line 2: together has no end\n");
    EXPECT_TRUE(app().log->events.empty());
}

TEST_F(ScriptConsoleTest, AFailedStepIsReportedAndTheSessionGoesOn) {
    // "refuse" parses well and fails when carried out, which gives 1 and not 2.
    EXPECT_EQ(run({"refuse", "note after"}), 1);
    EXPECT_EQ(err_.str(), "line 1: refuse: no way\n");
    EXPECT_EQ(notes_.size(), 1u);
}

TEST_F(ScriptConsoleTest, QuitStopsReading) {
    EXPECT_EQ(run({"frames 2", "quit", "frames 5", "note never"}), 0);
    EXPECT_EQ(session_.director().frameCount(), 2);
    EXPECT_TRUE(notes_.empty());
    // Just two lines were fetched: "quit" stops the console before it asks for a third.
    EXPECT_EQ(input_->dumpsBeforeLine.size(), 2u);
}

TEST_F(ScriptConsoleTest, TheEndOfTheProgramStopsReading) {
    app().log->endOnBack = true;
    // A program that ends itself counts as success, and the note after it is not carried out.
    EXPECT_EQ(run({"back", "frames 1", "note never"}), 0);
    EXPECT_TRUE(notes_.empty());
}

} // namespace
} // namespace hosts

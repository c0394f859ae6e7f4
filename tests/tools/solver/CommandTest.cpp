/*
 * Runs the built program's `deal` and `solve` commands and checks exit status, standard output and
 * standard error, each on its own. Most cases go through `tableau`, which sends both streams to
 * temporary files, reads them back as lines and deletes them. Moves that the program prints are
 * not compared with a fixed solution but replayed on the same deal by ReplayChecker, which must
 * end in a win. The test of a stopped range starts the program by itself with fork and exec,
 * because it has to signal that very process.
 */
#include "ReplayChecker.h"

#include "game/play/DealGenerator.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The status stays -1 unless the command exited normally. Both streams are kept as lines without
// their line breaks, so `size()` counts lines and an empty vector means that nothing was written.
struct Outcome {
    int status = -1;
    std::vector<std::string> out;
    std::vector<std::string> err;
};

// A file that cannot be opened gives an empty list. `getline` drops the line break, so a last line
// cut short looks the same as a whole one; a test that cares has to read the raw text.
std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// Runs the built program with arguments that need no quoting beyond single quotes.
Outcome tableau(const std::string& args) {
    const std::string program = std::string(TABLEAU_BINARY_DIR) + "/tableau";
    // CTest runs tests side by side, each in its own process.
    const std::string stem = testing::TempDir() + "tableau-command-" + std::to_string(::getpid());
    // Every call in one process uses the same two file names, so a run must be read and removed
    // before the next one starts.
    const std::string out = stem + ".out";
    const std::string err = stem + ".err";
    const std::string command = "'" + program + "' " + args + " >'" + out + "' 2>'" + err + "'";
    Outcome run;
    // Blocks until the command has ended, so both files are complete when they are read below.
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = lines(out);
    run.err = lines(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

class CommandTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a program that was not built shows
    // up as this message and not as a series of wrong exit statuses.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(std::string(TABLEAU_BINARY_DIR) + "/tableau"))
            << "build the tableau program first";
    }
};

TEST_F(CommandTest, DealPrintsEightColumnsFromTopToFoot) {
    const Outcome run = tableau("deal 1");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.out.size(), 8u);
    EXPECT_EQ(run.out[0], "1: JS KS 2D 4H 3D 6S 6D");
    EXPECT_EQ(run.out[4], "5: 5S AS JD 4C 8C 6H");
    EXPECT_EQ(run.out[7].substr(0, 3), "8: ");
    // 52 cards over eight columns leave six for the last one: three characters of "8: ", then six
    // cards of two characters with five spaces between them, 3 + 17 = 20 in all.
    EXPECT_EQ(run.out[7].size(), 3u + 6 * 3 - 1);
    EXPECT_TRUE(run.err.empty());
}

TEST_F(CommandTest, DealTakesBothEndsOfTheIntRange) {
    // The lowest number starts with a minus sign and must still be read as a deal, not as an
    // option.
    for (const char* number : {"-2147483648", "2147483647", "0"}) {
        const Outcome run = tableau(std::string("deal ") + number);
        EXPECT_EQ(run.status, 0) << number;
        EXPECT_EQ(run.out.size(), 8u) << number;
    }
}

TEST_F(CommandTest, RefusesWhatIsNotA32BitNumberWithOneLine) {
    // The numbers 2147483648 and -2147483649 lie one step outside the range on either side. The
    // inner single quotes let an empty argument, or one with a space in it, reach the program
    // through the shell. Other cases join parts that are valid alone, such as `--jobs` with a
    // single deal or `--layout` with a deal number.
    for (const char* args : {"deal",
                             "deal x",
                             "deal ''",
                             "deal 1.5",
                             "deal 2147483648",
                             "deal -2147483649",
                             "deal ' 1'",
                             "deal 1 2",
                             "solve",
                             "solve 1x",
                             "solve 1 --max-seconds",
                             "solve 1 --max-seconds 0",
                             "solve 1 --max-seconds -3",
                             "solve 1 --max-seconds soon",
                             "solve 1 2",
                             "solve 5-3",
                             "solve 1-2147483648",
                             "solve -2147483649-1",
                             "solve x-3",
                             "solve 1-",
                             "solve -",
                             "solve 1--",
                             "solve 1-2-3",
                             "solve '1 -2'",
                             "solve 1-2 3-4",
                             "solve 1-5 --jobs 0",
                             "solve 1-5 --jobs x",
                             "solve 1-5 --jobs 1025",
                             "solve 1-5 --jobs",
                             "solve 1 --moves",
                             "solve 1 --jobs 2",
                             "solve --layout",
                             "solve 1-2 --layout '@'",
                             "solve 1 --layout '@'",
                             "solve --layout '@' --moves",
                             "solve --layout '@;@'",
                             "solve --layout ''"}) {
        const Outcome run = tableau(args);
        // Besides the status, standard output must stay empty, so that whoever reads the answers
        // never takes an error message for one.
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_TRUE(run.out.empty()) << args;
        EXPECT_EQ(run.err.size(), 1u) << args;
    }
}

// Splits at any run of white space and never yields empty words, so extra spaces do not change the
// count.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Lines in the order of the deals whatever the threads finish first, negative deals included,
// a proof among them, and the moves that each solved line gives win its deal.
TEST_F(CommandTest, RangeAnswersEveryDealInOrderAndSumsUp) {
    // In "-3-2" the first minus is a sign and the second separates the ends, which makes six deals
    // from -3 to 2. The last range ends at the largest int, where counting one past the end would
    // overflow.
    const struct {
        const char* args;
        int first;
        int last;
    } cases[] = {{"solve 11980-11984 --jobs 3 --moves", 11980, 11984},
                 {"solve -3-2 --moves", -3, 2},
                 {"solve 2147483646-2147483647 --moves --jobs 1", 2147483646, 2147483647}};
    for (const auto& c : cases) {
        const Outcome run = tableau(c.args);
        EXPECT_EQ(run.status, 0) << c.args;
        EXPECT_TRUE(run.err.empty()) << c.args;
        // One line for each deal and one for the summary: 11980 to 11984 gives 5 + 1 = 6 lines.
        const std::size_t count = static_cast<std::size_t>(c.last - c.first + 1);
        ASSERT_EQ(run.out.size(), count + 1) << c.args;
        int solved = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const int deal = c.first + static_cast<int>(i);
            const std::vector<std::string> line = words(run.out[i]);
            ASSERT_GE(line.size(), 2u) << run.out[i];
            EXPECT_EQ(line[0], std::to_string(deal));
            // The one deal here without a solution has no moves to replay and is left out of
            // `solved`, so its range must sum up as 4 solved and 1 unsolvable.
            if (deal == 11982) {
                EXPECT_EQ(run.out[i], "11982 unsolvable");
                continue;
            }
            ASSERT_EQ(line[1], "solved") << run.out[i];
            // A solved line holds the deal, the word "solved", the number of moves and then the
            // moves, which therefore start at the fourth word.
            const std::vector<std::string> moves(line.begin() + 3, line.end());
            EXPECT_EQ(line[2], std::to_string(moves.size()));
            ReplayChecker replay(deal);
            EXPECT_TRUE(replay.playAll(moves)) << deal << ": " << replay.error();
            EXPECT_TRUE(replay.won()) << deal;
            ++solved;
        }
        const std::string summary = run.out.back();
        // The comparison stops before the elapsed time, which differs from run to run. The fixed
        // "0 unknown" also makes the test fail if the solver gives up on a deal.
        EXPECT_EQ(summary.rfind(std::to_string(count) + " deals: " + std::to_string(solved) +
                                    " solved, " + std::to_string(count - solved) +
                                    " unsolvable, 0 unknown in ",
                                0),
                  0u)
            << summary;
        EXPECT_NE(summary.find("slowest deal "), std::string::npos) << summary;
    }
}

// A range stopped by SIGINT (or SIGTERM) prints every deal it answered, whole lines in order,
// then the summary of those; its status tells the signal.
TEST_F(CommandTest, RangeStoppedByASignalFinishesItsLinesAndSumsUpWhatWasDone) {
    for (int signal : {SIGINT, SIGTERM}) {
        const std::string out = testing::TempDir() + "tableau-stopped-" +
                                std::to_string(::getpid()) + "-" + std::to_string(signal);
        const std::string program = std::string(TABLEAU_BINARY_DIR) + "/tableau";
        // `std::system` would not give the process id that `kill` and `waitpid` need, so the
        // program is started directly as a child.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The streams are redirected before the exec, which keeps open descriptors, so the
            // program inherits the file as its standard output.
            std::FILE* file = std::freopen(out.c_str(), "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            // `execl` returns only when it fails. The child then leaves through `_exit`, which
            // neither runs the exit handlers nor flushes the buffers it copied from the test
            // process.
            if (file != nullptr) {
                ::execl(program.c_str(), program.c_str(), "solve", "1-1000000", "--jobs", "2",
                        static_cast<char*>(nullptr));
            }
            ::_exit(127);
        }
        // Until some lines are out, more than one buffer's worth (so a cut would show).
        auto written = [&out] {
            // With an error code the size query does not throw, so a file that the child has not
            // created yet counts as 0 bytes.
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(out, error);
            return error ? 0 : size;
        };
        // Polls every 10 ms for at most 3000 tries, about 30 seconds, until 12288 bytes are
        // written. The range of a million deals is meant to be still running when the signal
        // arrives.
        for (int tries = 0; tries < 3000 && written() < 3 * 4096; ++tries) {
            ::usleep(10000);
        }
        ::usleep(static_cast<useconds_t>(1000 * (signal % 7)));
        ASSERT_EQ(::kill(child, signal), 0);
        int raw = 0;
        ASSERT_EQ(::waitpid(child, &raw, 0), child);
        // A process killed by the signal's default action would not count as exited. The program
        // has to catch the signal, finish its output and return 128 plus the number: 130 for
        // SIGINT, 143 for SIGTERM.
        ASSERT_TRUE(WIFEXITED(raw)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(raw), 128 + signal);
        std::ifstream in(out, std::ios::binary);
        // The raw text is read as well because `lines` hides whether the last line was ended.
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n') << "no half line";
        const std::vector<std::string> got = lines(out);
        std::filesystem::remove(out);
        ASSERT_GE(got.size(), 2u);
        // The last line is the summary, so the lines before it are the deals answered; the check
        // above ensures that there is at least one.
        const std::size_t done = got.size() - 1;
        int counted[3] = {0, 0, 0};
        for (std::size_t i = 0; i < done; ++i) {
            const std::vector<std::string> line = words(got[i]);
            ASSERT_GE(line.size(), 2u) << got[i];
            // The range starts at deal 1, so the line at index 0 must name deal 1, and a gap or a
            // swap between the two threads shows at once.
            EXPECT_EQ(line[0], std::to_string(i + 1)) << "in order, none left out";
            // Anything that is neither "solved" nor "unsolvable" falls into the third kind, and
            // the next check then insists that the word is "unknown".
            const int kind = line[1] == "solved" ? 0 : line[1] == "unsolvable" ? 1 : 2;
            EXPECT_TRUE(kind != 2 || line[1] == "unknown") << got[i];
            ++counted[kind];
        }
        // The totals must match the lines actually printed: with 300 lines out, the summary has to
        // begin "300 of 1000000 deals (stopped): ", and its three counts must be those tallied
        // above.
        EXPECT_EQ(got.back().rfind(std::to_string(done) + " of 1000000 deals (stopped): " +
                                       std::to_string(counted[0]) + " solved, " +
                                       std::to_string(counted[1]) + " unsolvable, " +
                                       std::to_string(counted[2]) + " unknown in ",
                                   0),
                  0u)
            << got.back();
    }
}

TEST_F(CommandTest, RangeWithoutMovesGivesTheLengthOnly) {
    const Outcome run = tableau("solve 1-2");
    ASSERT_EQ(run.out.size(), 3u);
    // Three words are the deal, "solved" and the number of moves; a list of moves would make the
    // line longer.
    EXPECT_EQ(words(run.out[0]).size(), 3u);
    EXPECT_EQ(words(run.out[1]).size(), 3u);
}

// The table as the play screen writes it, here deal 3 as dealt (each card's index its place in
// the deal): the moves found from it win deal 3.
TEST_F(CommandTest, LayoutIsSolvedInTheTablesOwnPlaces) {
    // The first eight regions are the columns and the ninth is cell 1; "@" marks an empty region.
    std::vector<std::string> regions(16, "@");
    const auto order = DealGenerator().dealOrder(3);
    for (int i = 0; i < 52; ++i) {
        // The cards go round the columns one at a time, so cards 0, 8 and 16 all land in column 1,
        // the earliest nearest the top.
        std::string& column = regions[i % 8];
        // A card is written as suit, value, a constant 1 and its index. The order number 50 gives
        // suit 50 % 4 = 2 and value 50 / 4 + 1 = 13, so "2_13_1_" and the index. The first card
        // replaces the "@", later ones follow a comma.
        column = (column == "@" ? "" : column + ",") + std::to_string(order[i] % 4) + "_" +
                 std::to_string(order[i] / 4 + 1) + "_1_" + std::to_string(i);
    }
    // Every region holds at least "@", so the text is empty only before the first one and the
    // separators come out right. The semicolons are why the layout is quoted for the shell.
    const auto layoutOf = [](const std::vector<std::string>& texts) {
        std::string layout;
        for (const std::string& region : texts) {
            layout += (layout.empty() ? "" : ";") + region;
        }
        return layout;
    };
    const Outcome run = tableau("solve --layout '" + layoutOf(regions) + "'");
    EXPECT_EQ(run.status, 0);
    ReplayChecker replay(3);
    EXPECT_TRUE(replay.playAll(run.out)) << replay.error();
    EXPECT_TRUE(replay.won());

    // The top card of column 1 in cell 1 as well.
    regions[8] = regions[0].substr(0, regions[0].find(','));
    // The card stays in its column too, so the layout holds 53 cards. Nothing else differs from
    // the layout just solved, which leaves the repeated card as the only reason to refuse it.
    const Outcome twice = tableau("solve --layout '" + layoutOf(regions) + "'");
    EXPECT_EQ(twice.status, 2);
    EXPECT_TRUE(twice.out.empty());
    ASSERT_EQ(twice.err.size(), 1u);
    EXPECT_NE(twice.err[0].find("twice"), std::string::npos) << twice.err[0];
}

TEST_F(CommandTest, SolvePrintsMovesThatWinTheDeal) {
    const Outcome run = tableau("solve 2 --max-seconds 5");
    EXPECT_EQ(run.status, 0);
    ReplayChecker replay(2);
    // For a single deal the output holds nothing but the moves, so its lines go to the replay as
    // they are.
    EXPECT_TRUE(replay.playAll(run.out)) << replay.error();
    EXPECT_TRUE(replay.won());
}

// The other two answers: a proof that no solution exists (deal 11982 has none under these rules),
// and giving up when the time is gone (a limit too short to expand a single position).
TEST_F(CommandTest, SolveAnswersInOneWordWhenItHasNoSolution) {
    // Both answers come with status 0, since finding no solution is a result and not an error. The
    // limit 1e-300 is tiny but above zero, so it is accepted where `--max-seconds 0` is refused.
    const struct {
        const char* args;
        const char* answer;
    } cases[] = {{"solve 11982 --max-seconds 600", "unsolvable"},
                 {"solve 1 --max-seconds 1e-300", "unknown"}};
    for (const auto& c : cases) {
        const Outcome run = tableau(c.args);
        EXPECT_EQ(run.status, 0) << c.args;
        EXPECT_EQ(run.out, std::vector<std::string>{c.answer}) << c.args;
        EXPECT_TRUE(run.err.empty()) << c.args;
    }
}

} // namespace

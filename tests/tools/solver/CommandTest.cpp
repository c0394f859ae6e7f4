#include "ReplayChecker.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::vector<std::string> out;
    std::vector<std::string> err;
};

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
    const std::string out = stem + ".out";
    const std::string err = stem + ".err";
    const std::string command = "'" + program + "' " + args + " >'" + out + "' 2>'" + err + "'";
    Outcome run;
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
    EXPECT_EQ(run.out[7].size(), 3u + 6 * 3 - 1);
    EXPECT_TRUE(run.err.empty());
}

TEST_F(CommandTest, DealTakesBothEndsOfTheIntRange) {
    for (const char* number : {"-2147483648", "2147483647", "0"}) {
        const Outcome run = tableau(std::string("deal ") + number);
        EXPECT_EQ(run.status, 0) << number;
        EXPECT_EQ(run.out.size(), 8u) << number;
    }
}

TEST_F(CommandTest, RefusesWhatIsNotA32BitNumberWithOneLine) {
    for (const char* args :
         {"deal", "deal x", "deal ''", "deal 1.5", "deal 2147483648", "deal -2147483649",
          "deal ' 1'", "deal 1 2", "solve", "solve 1x", "solve 1 --max-seconds",
          "solve 1 --max-seconds 0", "solve 1 --max-seconds -3", "solve 1 --max-seconds soon",
          "solve 1 2"}) {
        const Outcome run = tableau(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_TRUE(run.out.empty()) << args;
        EXPECT_EQ(run.err.size(), 1u) << args;
    }
}

TEST_F(CommandTest, SolvePrintsMovesThatWinTheDeal) {
    const Outcome run = tableau("solve 2 --max-seconds 5");
    EXPECT_EQ(run.status, 0);
    ReplayChecker replay(2);
    EXPECT_TRUE(replay.playAll(run.out)) << replay.error();
    EXPECT_TRUE(replay.won());
}

// The other two answers: a proof that no solution exists (deal 11982 has none under these rules),
// and giving up when the time is gone (a limit too short to expand a single position).
TEST_F(CommandTest, SolveAnswersInOneWordWhenItHasNoSolution) {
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

// `tableau --help`, `--version` and `script --help`, run as a user runs them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

// Standard output of the built program; standard error joins it only when `withErrors`.
Outcome tableau(const std::string& args, bool withErrors = false) {
    // The program's path is wrapped in single quotes so that a build directory with spaces stays
    // one word, while `args` goes in bare and the shell splits it into arguments.
    std::string command = "'" + std::string(TABLEAU_BINARY_DIR) + "/tableau' " + args +
                          (withErrors ? " 2>&1" : " 2>/dev/null");
    Outcome run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer;
    // Each read reports how many bytes it got, and only those are appended, since the buffer has
    // no terminating null; a count of 0 means end of output or a read error.
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        run.out.append(buffer.data(), n);
    }
    // Closing waits for the program to end and gives its wait status, so it comes after reading to
    // the end: closing earlier could break the pipe while the program still writes. A shell that
    // cannot find the program exits with 127.
    int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(ProgramUsage, HelpNamesEveryCommandAndOptionOnStandardOutput) {
    for (const char* flag : {"--help", "-h"}) {
        Outcome help = tableau(flag);
        EXPECT_EQ(help.status, 0);
        for (const char* word :
             {"tableau script FILE", "tableau deal N", "tableau solve N", "--window", "--resources",
              "--data-dir", "--max-seconds", "--jobs", "--moves", "--layout", "--version",
              "script --help", "Ctrl+Q", "F11", "Ctrl+Z", "Ctrl+N"}) {
            EXPECT_NE(help.out.find(word), std::string::npos) << flag << " lacks " << word;
        }
        EXPECT_EQ(tableau(std::string(flag) + " >/dev/null", true).out, "")
            << "nothing on standard error";
    }
}

TEST(ProgramUsage, ScriptHelpListsEveryScriptCommand) {
    Outcome reference = tableau("script --help");
    EXPECT_EQ(reference.status, 0);
    for (const char* command :
         {"frames N", "wait SECONDS", "down X Y", "move X Y", "up X Y", "tap X Y", "drag X1",
          "finger N", "together", "end", "key NAME", "back", "background", "foreground",
          "screenshot FILE", "dump", "quit"}) {
        EXPECT_NE(reference.out.find(command), std::string::npos) << command;
    }
}

TEST(ProgramUsage, VersionPrintsOneLine) {
    Outcome version = tableau("--version");
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(version.out.rfind("tableau ", 0), 0u) << version.out;
    // The first line break must also be the last character. Empty output is caught by the prefix
    // test, because here `size() - 1` would wrap round to `npos` and match.
    EXPECT_EQ(version.out.find('\n'), version.out.size() - 1);
}

TEST(ProgramUsage, AWrongCommandLinePointsToTheHelp) {
    Outcome wrong = tableau("--bogus", true);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.out.find("--help"), std::string::npos) << wrong.out;
}

} // namespace

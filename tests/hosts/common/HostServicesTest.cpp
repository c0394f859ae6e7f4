/*
 * Checks the services a host gives the game: static calls named by class and method, the data
 * folder, and the settings kept in it. RecordingHost answers whether it knows a call and keeps
 * what it was asked until a test takes it. The folder tests work inside a temporary directory, and
 * use a plain file as the obstacle that makes a folder unusable.
 */
#include "engine/files/TemporaryDirectory.h"
#include "hosts/common/DataDirectory.h"
#include "hosts/common/HostPaths.h"
#include "hosts/common/RecordingHost.h"

#include "engine/base/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace hosts {
namespace {

TEST(RecordingHost, RecordsOnlyTheHostMethodsItFindsInItsOwnClass) {
    engine::LogRecorder log;
    engine::ScopedLogSink recording(&log);
    RecordingHost host("org/example/App");
    struct Call {
        const char* classPath;
        const char* method;
        bool found;
    };
    // Class and method must both match exactly, case included: org/example/app is another class.
    // The class path is recorded even when the method is not found.
    const Call calls[] = {
        {"org/example/App", "setAdmobBottom", true},
        {"org/example/App", "setAdmobTop", true},
        {"org/example/App", "setAdmobGone", true},
        {"org/example/App", "moreGame", true},
        {"org/example/App", "rate", true},
        {"org/example/App", "openURL", false},
        {"org/example/App", "", false},
        {"org/example/Other", "rate", false},
        {"org/example/app", "rate", false},
        {"", "rate", false},
    };
    for (const Call& call : calls) {
        EXPECT_EQ(host.callStaticVoid(call.classPath, call.method), call.found)
            << call.classPath << '.' << call.method;
    }
    EXPECT_EQ(host.takeCalls(), (std::vector<std::string>{"setAdmobBottom", "setAdmobTop",
                                                          "setAdmobGone", "moreGame", "rate"}));
    // Each class path appears once, in the order first asked for, though the first one was called
    // seven times.
    EXPECT_EQ(
        host.takeClassPaths(),
        (std::vector<std::string>{"org/example/App", "org/example/Other", "org/example/app", ""}));
    // Taking the lists also empties them.
    EXPECT_TRUE(host.takeCalls().empty());
    EXPECT_TRUE(host.takeClassPaths().empty());
    // One line for each call it did not find, naming the class asked for and its own.
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no host method org/example/App.openURL"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "no host method org/example/Other.rate: the host's class is "
                             "org/example/App"));
    // Five of the ten calls have found set to false, and each gives one line.
    EXPECT_EQ(log.lines().size(), 5u);
}

// A game left running calls its host for ever: only the newest calls are kept, the rest
// counted and said.
TEST(RecordingHost, KeepsTheNewestCallsAndCountsTheRest) {
    engine::LogRecorder log;
    RecordingHost host("org/example/App");
    // Five calls more than are kept, so exactly the five oldest fall out.
    for (std::size_t i = 0; i < RecordingHost::kKeptCalls + 5; ++i) {
        host.callStaticVoid("org/example/App", i % 2 ? "rate" : "moreGame");
    }
    std::vector<std::string> kept = host.takeCalls();
    EXPECT_EQ(kept.size(), RecordingHost::kKeptCalls);
    // The last index is kKeptCalls + 4. That is even when kKeptCalls is, which makes moreGame the
    // newest call; an odd limit would turn this expectation round.
    EXPECT_EQ(kept.back(), "moreGame");
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "5 older calls were counted"));
    EXPECT_EQ(host.takeDroppedCalls(), 5u);
    EXPECT_EQ(host.takeDroppedCalls(), 0u);
}

TEST(DataDirectory, IsMadeWithItsParentsAndRefusedWhenItCannotBe) {
    std::string error;
    auto dir = std::make_unique<engine::TemporaryDirectory>();
    ASSERT_TRUE(dir->made()) << dir->error();
    EXPECT_TRUE(prepareDataDirectory(dir->path() / "x" / "tableau", &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir->path() / "x" / "tableau"));
    // Preparing a folder that already exists succeeds as well, as it must on each later start.
    EXPECT_TRUE(prepareDataDirectory(dir->path() / "x" / "tableau", &error)) << error;

    // The unnamed stream closes at the end of the statement, so the file is on disk before the
    // next line.
    std::ofstream(dir->path() / "plain") << "x";
    EXPECT_FALSE(prepareDataDirectory(dir->path() / "plain", &error));
    EXPECT_NE(error.find("plain"), std::string::npos);
    // The parent is a file here, so the folder below it cannot be made.
    EXPECT_FALSE(prepareDataDirectory(dir->path() / "plain" / "below", &error));
    EXPECT_FALSE(prepareDataDirectory({}, &error));
}

// A folder that cannot be used keeps nothing, and leaves no settings file where the program
// happens to run (an empty folder name would otherwise mean the current one).
TEST(DataDirectory, SettingsAreKeptOnlyInAUsableFolder) {
    std::string error;
    auto dir = std::make_unique<engine::TemporaryDirectory>();
    ASSERT_TRUE(dir->made()) << dir->error();
    std::ofstream(dir->path() / "plain") << "x";
    const std::filesystem::path cwd = std::filesystem::current_path();
    // With an empty folder name a stray settings file would land in the current folder, so that is
    // moved to where the last check can look for it.
    std::filesystem::current_path(dir->path());
    const struct {
        std::filesystem::path folder;
        bool kept;
    } cases[] = {{dir->path() / "data", true}, {{}, false}, {dir->path() / "plain", false}};
    for (const auto& c : cases) {
        // Success is read from the error being empty, so a message from the case before must not
        // linger.
        error.clear();
        openSettingsIn(c.folder, &error)->setInt("k", 7);
        EXPECT_EQ(error.empty(), c.kept) << c.folder << ": " << error;
        // The settings are opened a second time, so 7 comes back only if the first opening really
        // stored it; otherwise getInt gives its default of 0.
        EXPECT_EQ(openSettingsIn(c.folder, &error)->getInt("k", 0), c.kept ? 7 : 0) << c.folder;
    }
    EXPECT_FALSE(std::filesystem::exists(dir->path() / settingsFileIn({})));
    // The current folder belongs to the whole process and must be put back for later tests. The
    // checks since the change are EXPECTs, because a failed ASSERT would return before this line.
    std::filesystem::current_path(cwd);
}

} // namespace
} // namespace hosts

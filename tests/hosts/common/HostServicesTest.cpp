#include "hosts/common/DataDirectory.h"
#include "hosts/common/HostPaths.h"
#include "hosts/common/RecordingHost.h"
#include "hosts/common/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hosts {
namespace {

TEST(RecordingHost, RecordsOnlyTheHostMethodsItFinds) {
    RecordingHost host;
    struct Call {
        const char* method;
        bool found;
    };
    const Call calls[] = {{"setAdmobBottom", true}, {"setAdmobTop", true}, {"setAdmobGone", true},
                          {"moreGame", true},       {"rate", true},        {"openURL", false},
                          {"", false}};
    for (const Call& call : calls) {
        EXPECT_EQ(host.callStaticVoid("org/example/App", call.method), call.found) << call.method;
    }
    EXPECT_EQ(host.takeCalls(), (std::vector<std::string>{"setAdmobBottom", "setAdmobTop",
                                                          "setAdmobGone", "moreGame", "rate"}));
    EXPECT_TRUE(host.takeCalls().empty());
}

TEST(TemporaryDirectory, IsFreshAndGoesAwayWithAllItHolds) {
    std::string error;
    std::filesystem::path path;
    {
        auto first = TemporaryDirectory::create(&error);
        auto second = TemporaryDirectory::create(&error);
        ASSERT_TRUE(first && second) << error;
        EXPECT_NE(first->path(), second->path());
        EXPECT_TRUE(std::filesystem::is_empty(first->path()));
        path = first->path();
        std::filesystem::create_directories(path / "a" / "b");
        std::ofstream(path / "a" / "b" / "file") << "x";
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(DataDirectory, IsMadeWithItsParentsAndRefusedWhenItCannotBe) {
    std::string error;
    auto dir = TemporaryDirectory::create(&error);
    ASSERT_TRUE(dir) << error;
    EXPECT_TRUE(prepareDataDirectory(dir->path() / "x" / "tableau", &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir->path() / "x" / "tableau"));
    EXPECT_TRUE(prepareDataDirectory(dir->path() / "x" / "tableau", &error)) << error;

    std::ofstream(dir->path() / "plain") << "x";
    EXPECT_FALSE(prepareDataDirectory(dir->path() / "plain", &error));
    EXPECT_NE(error.find("plain"), std::string::npos);
    EXPECT_FALSE(prepareDataDirectory(dir->path() / "plain" / "below", &error));
    EXPECT_FALSE(prepareDataDirectory({}, &error));
}

// A folder that cannot be used keeps nothing, and leaves no settings file where the program
// happens to run (an empty folder name would otherwise mean the current one).
TEST(DataDirectory, SettingsAreKeptOnlyInAUsableFolder) {
    std::string error;
    auto dir = TemporaryDirectory::create(&error);
    ASSERT_TRUE(dir) << error;
    std::ofstream(dir->path() / "plain") << "x";
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir->path());
    const struct {
        std::filesystem::path folder;
        bool kept;
    } cases[] = {{dir->path() / "data", true}, {{}, false}, {dir->path() / "plain", false}};
    for (const auto& c : cases) {
        error.clear();
        openSettingsIn(c.folder, &error)->setInt("k", 7);
        EXPECT_EQ(error.empty(), c.kept) << c.folder << ": " << error;
        EXPECT_EQ(openSettingsIn(c.folder, &error)->getInt("k", 0), c.kept ? 7 : 0) << c.folder;
    }
    EXPECT_FALSE(std::filesystem::exists(dir->path() / settingsFileIn({})));
    std::filesystem::current_path(cwd);
}

} // namespace
} // namespace hosts

#include "hosts/common/HostPaths.h"

#include <gtest/gtest.h>

namespace hosts {
namespace {

struct DataDirCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

class DesktopDataDirectory : public testing::TestWithParam<DataDirCase> {};

TEST_P(DesktopDataDirectory, FollowsTheXdgRules) {
    EXPECT_EQ(desktopDataDirectory(GetParam().xdgDataHome, GetParam().home),
              std::filesystem::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DesktopDataDirectory,
    testing::Values(DataDirCase{"/data", "/home/u", "/data/tableau"},
                    DataDirCase{nullptr, "/home/u", "/home/u/.local/share/tableau"},
                    DataDirCase{"", "/home/u", "/home/u/.local/share/tableau"},
                    DataDirCase{"relative/dir", "/home/u", "/home/u/.local/share/tableau"},
                    DataDirCase{nullptr, nullptr, ""}, DataDirCase{nullptr, "", ""}));

} // namespace
} // namespace hosts

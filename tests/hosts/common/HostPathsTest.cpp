/*
 * Checks where the desktop keeps its data, worked out from the values of XDG_DATA_HOME and HOME
 * passed in as arguments, so the real environment is not touched.
 */
#include "hosts/common/HostPaths.h"

#include <gtest/gtest.h>

namespace hosts {
namespace {

// A null pointer stands for a variable that is not set. PrintTo has to replace it, since streaming
// a null char pointer is undefined.
struct DataDirCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

void PrintTo(const DataDirCase& c, std::ostream* os) {
    *os << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
        << " HOME=" << (c.home ? c.home : "(unset)");
}

class DesktopDataDirectory : public testing::TestWithParam<DataDirCase> {};

TEST_P(DesktopDataDirectory, FollowsTheXdgRules) {
    EXPECT_EQ(desktopDataDirectory(GetParam().xdgDataHome, GetParam().home),
              std::filesystem::path(GetParam().expected));
}

// An empty or relative XDG_DATA_HOME is passed over in favour of HOME; with no usable HOME either,
// the path comes back empty.
INSTANTIATE_TEST_SUITE_P(
    Environments, DesktopDataDirectory,
    testing::Values(DataDirCase{"/data", "/home/u", "/data/tableau"},
                    DataDirCase{nullptr, "/home/u", "/home/u/.local/share/tableau"},
                    DataDirCase{"", "/home/u", "/home/u/.local/share/tableau"},
                    DataDirCase{"relative/dir", "/home/u", "/home/u/.local/share/tableau"},
                    DataDirCase{nullptr, nullptr, ""}, DataDirCase{nullptr, "", ""}));

} // namespace
} // namespace hosts

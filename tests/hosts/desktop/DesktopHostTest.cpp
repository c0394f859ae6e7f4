#include "hosts/desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hosts {
namespace {

TEST(DesktopHost, SaysWhyStorePagesDoNotOpenIgnoresTheBannerAndFindsOnlyItsOwnClass) {
    std::ostringstream log;
    DesktopHost host(log, "org/example/App");
    for (const char* banner : {"setAdmobBottom", "setAdmobTop", "setAdmobGone"}) {
        EXPECT_TRUE(host.callStaticVoid("org/example/App", banner, "()V"));
    }
    EXPECT_EQ(log.str(), "");

    EXPECT_TRUE(host.callStaticVoid("org/example/App", "moreGame", "()V"));
    EXPECT_TRUE(host.callStaticVoid("org/example/App", "rate", "()V"));
    EXPECT_FALSE(host.callStaticVoid("org/example/App", "rate", "(Z)V"));
    EXPECT_FALSE(host.callStaticVoid("org/example/App", "share", "()V"));
    EXPECT_FALSE(host.callStaticVoid("org/example/Other", "rate", "()V"));
    std::istringstream lines(log.str());
    std::vector<std::string> said;
    for (std::string line; std::getline(lines, line);) {
        said.push_back(line);
    }
    ASSERT_EQ(said.size(), 5u) << log.str();
    EXPECT_NE(said[0].find("more games"), std::string::npos);
    EXPECT_NE(said[1].find("rating"), std::string::npos);
    EXPECT_EQ(said[2], "tableau: no host method org/example/App.rate(Z)V");
    EXPECT_EQ(said[3], "tableau: no host method org/example/App.share()V");
    EXPECT_EQ(
        said[4],
        "tableau: no host method org/example/Other.rate()V: the host's class is org/example/App");
}

} // namespace
} // namespace hosts

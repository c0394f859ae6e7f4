/*
 * Checks the desktop's answers to the game's host calls. Store pages produce a line on the stream
 * given to the host, banner calls are accepted in silence, and an unknown method or class returns
 * false with a warning in the engine's log.
 */
#include "hosts/desktop/DesktopHost.h"

#include "engine/base/LogRecorder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hosts {
namespace {

TEST(DesktopHost, SaysWhyStorePagesDoNotOpenIgnoresTheBannerAndFindsOnlyItsOwnClass) {
    std::ostringstream log;
    engine::LogRecorder warnings;
    engine::ScopedLogSink recording(&warnings);
    DesktopHost host(log, "org/example/App");
    for (const char* banner : {"setAdmobBottom", "setAdmobTop", "setAdmobGone"}) {
        EXPECT_TRUE(host.callStaticVoid("org/example/App", banner));
    }
    // Checked before the store calls, while any text could only have come from the banners.
    EXPECT_EQ(log.str(), "");

    EXPECT_TRUE(host.callStaticVoid("org/example/App", "moreGame"));
    EXPECT_TRUE(host.callStaticVoid("org/example/App", "rate"));
    EXPECT_FALSE(host.callStaticVoid("org/example/App", "share"));
    EXPECT_FALSE(host.callStaticVoid("org/example/Other", "rate"));
    std::istringstream lines(log.str());
    std::vector<std::string> said;
    for (std::string line; std::getline(lines, line);) {
        said.push_back(line);
    }
    // Two lines for four calls: the refused ones write to the warnings instead. The ASSERT also
    // guards the indexing below.
    ASSERT_EQ(said.size(), 2u) << log.str();
    EXPECT_NE(said[0].find("more games"), std::string::npos);
    EXPECT_NE(said[1].find("rating"), std::string::npos);
    EXPECT_TRUE(
        warnings.contains(engine::LogLevel::Warning, "no host method org/example/App.share"));
    EXPECT_TRUE(warnings.contains(
        engine::LogLevel::Warning,
        "no host method org/example/Other.rate: the host's class is org/example/App"));
}

} // namespace
} // namespace hosts

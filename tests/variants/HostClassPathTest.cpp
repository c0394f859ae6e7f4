// The game's host bridge as a build with another TABLEAU_HOST_CLASS_PATH makes it: this test
// is built with the program's class path followed by "Variant", and runs it on the recording
// host that the hosts configure with the same setting.
#include "engine/host/Host.h"
#include "game/app/HostBridge.h"
#include "hosts/common/RecordingHost.h"

#include "engine/base/LogRecorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kVariant = TABLEAU_PROGRAM_HOST_CLASS_PATH "Variant";
const std::vector<std::string> kMethods = {"setAdmobBottom", "setAdmobTop", "setAdmobGone",
                                           "moreGame", "rate"};

// Every host method called through the bridge, on `host`, and taken back off its record.
void callEveryMethodOn(hosts::RecordingHost& host) {
    engine::Host::install(&host);
    for (const std::string& method : kMethods) {
        callHostMethod(method);
    }
    engine::Host::install(nullptr);
}

TEST(HostClassPathBuildSetting, EveryHostCallNamesTheClassTheBuildSet) {
    ASSERT_EQ(hostClassPath(), kVariant);
    hosts::RecordingHost host(hostClassPath());
    callEveryMethodOn(host);
    EXPECT_EQ(host.takeCalls(), kMethods);
    EXPECT_EQ(host.takeClassPaths(), std::vector<std::string>{kVariant});
}

TEST(HostClassPathBuildSetting, AHostOfAnotherClassFindsNoneOfTheCalls) {
    engine::LogRecorder log;
    engine::ScopedLogSink recording(&log);
    hosts::RecordingHost host(TABLEAU_PROGRAM_HOST_CLASS_PATH);
    callEveryMethodOn(host);
    EXPECT_TRUE(host.takeCalls().empty());
    EXPECT_EQ(host.takeClassPaths(), std::vector<std::string>{kVariant});
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no host method " + kVariant + ".rate"));
}

} // namespace

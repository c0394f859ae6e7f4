/*
 * Drives the static Log through the one sink installed at a time and checks what arrives there.
 * Because that sink is shared by the whole process, each test installs its own through an object
 * that restores the former one when its scope ends. The tests therefore rely on starting, and must
 * finish, with no sink at all.
 */
#include "engine/base/Log.h"
#include "engine/base/LogRecorder.h"
#include "engine/base/StreamLogSink.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

TEST(LogTest, WithoutASinkLinesAreDropped) {
    // A sink left behind by an earlier test would make the rest of this test meaningless, so it
    // stops here.
    ASSERT_EQ(Log::sink(), nullptr);
    Log::error("nobody listens ", 1);
    Log::write(LogLevel::Warning, "nor here");
    EXPECT_EQ(Log::sink(), nullptr);
}

TEST(LogTest, PartsAreJoinedIntoOneLineOfTheirLevel) {
    LogRecorder log;
    Log::debug("frame ", 3);
    Log::info("loaded ", 52, " cards");
    Log::warning("texture ", std::string("back.png"), " not loaded");
    Log::error("step failed: ", 1.5);
    // The indexing below is valid only with four lines, hence an assertion that ends the test.
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Debug);
    EXPECT_EQ(log.lines()[0].message, "frame 3");
    EXPECT_EQ(log.lines()[1].message, "loaded 52 cards");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "back.png not loaded"));
    EXPECT_FALSE(log.contains(LogLevel::Error, "back.png"));
    EXPECT_EQ(log.lines()[3].message, "step failed: 1.5");
}

TEST(LogTest, ARecorderPutsBackTheSinkItReplaced) {
    LogRecorder outer;
    {
        // The inner scope ends before the next warning, so the outer recorder must be the sink
        // again by then and must have missed the first one.
        LogRecorder inner;
        Log::warning("inner");
        EXPECT_TRUE(inner.contains(LogLevel::Warning, "inner"));
    }
    Log::warning("outer");
    ASSERT_EQ(outer.lines().size(), 1u);
    EXPECT_EQ(outer.lines()[0].message, "outer");
}

TEST(LogTest, StreamSinkWritesLevelledLinesFromItsLowestLevel) {
    struct Case {
        LogLevel lowest;
        const char* expected;
    };
    const Case cases[] = {
        {LogLevel::Debug, "tableau: debug: d\ntableau: info: i\ntableau: warning: w\n"
                          "tableau: error: e\n"},
        {LogLevel::Info, "tableau: info: i\ntableau: warning: w\ntableau: error: e\n"},
        {LogLevel::Error, "tableau: error: e\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        StreamLogSink sink(out, c.lowest);
        // Declared after the sink and the stream, so it is destroyed first: the sink is
        // uninstalled before the objects it writes to go away.
        ScopedLogSink installed(&sink);
        Log::debug("d");
        Log::info("i");
        Log::warning("w");
        Log::error("e");
        EXPECT_EQ(out.str(), c.expected) << logLevelName(c.lowest);
    }
    EXPECT_EQ(Log::sink(), nullptr);
}

} // namespace
} // namespace engine

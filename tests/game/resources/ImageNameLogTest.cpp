// A picture name the mapping lacks is said once in the log; a mapping file that cannot be read
// is said once, by the reader, and not again for every name asked of it.
#include "tests/game/app/GameWorld.h"

#include "engine/base/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::LogLevel;
using testing_world::GameWorld;

// Counts warnings alone, so the same words logged at another level would leave the count at 0 and
// fail the test.
std::size_t linesSaying(const engine::LogRecorder& log, const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(log.lines().begin(), log.lines().end(), [&](const auto& line) {
            return line.level == LogLevel::Warning && line.message.find(text) != std::string::npos;
        }));
}

class ImageNameLog : public ::testing::Test {
protected:
    GameWorld world;
    engine::LogRecorder log;
    // Looked up at each call, since resetDefaultResourceManager puts another manager in place and
    // a kept pointer would still mean the former one.
    PWKResourceManager* manager() { return PWKResourceManager::defaultResourceManager(); }
};

TEST_F(ImageNameLog, AnUnknownNameIsSaidOncePerManager) {
    world.writeResource("ImageFileMapping.plist",
                        "<plist><dict><key>known</key><string>known.png</string></dict></plist>");
    // A name that resolves proves the mapping was read, so the nulls below come from the missing
    // name and not from an unreadable file.
    ASSERT_NE(manager()->getImageName("known"), nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(manager()->getImageName("menu_bg_missing"), nullptr);
    EXPECT_EQ(manager()->getImageName("menu_bg_missing"), nullptr);
    EXPECT_EQ(linesSaying(log, "picture menu_bg_missing is not in ImageFileMapping.plist"), 1u);
    // The recorder keeps its first line while the new manager has said nothing yet, so asking
    // again takes the total from 1 to 2.
    PWKResourceManager::resetDefaultResourceManager();
    EXPECT_EQ(manager()->getImageName("menu_bg_missing"), nullptr);
    EXPECT_EQ(linesSaying(log, "picture menu_bg_missing"), 2u);
}

TEST_F(ImageNameLog, AMappingThatCannotBeReadIsSaidOnceWithWhy) {
    const struct {
        const char* content; // nullptr: no mapping file at all
        const char* why;
    } cases[] = {
        {nullptr, "No such file or directory"},
        {"<plist><dict><key>a</key>", "not XML"},
    };
    for (const auto& c : cases) {
        // A new manager has to read the mapping again. The case without a file must stay first,
        // because the later one leaves a file in the world.
        PWKResourceManager::resetDefaultResourceManager();
        if (c.content) {
            world.writeResource("ImageFileMapping.plist", c.content);
        }
        log.clear();
        EXPECT_EQ(manager()->getImageName("a"), nullptr);
        EXPECT_EQ(manager()->getImageName("b"), nullptr);
        // Two names are asked but one line is expected, so neither name gets a line of its own.
        // The assertion also guards lines()[0] below.
        ASSERT_EQ(log.lines().size(), 1u) << c.why;
        EXPECT_EQ(linesSaying(log, "ImageFileMapping.plist not read"), 1u);
        EXPECT_EQ(linesSaying(log, c.why), 1u) << log.lines()[0].message;
    }
}

} // namespace

#include "hosts/script/ScriptSession.h"

#include "ScriptTestApp.h"
#include "engine/render/Image.h"
#include "engine/files/TemporaryDirectory.h"
#include "hosts/script/ScriptParser.h"
#include "hosts/script/ScriptRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace hosts {
namespace {

using testing::ScriptTestApp;

class ScriptSessionTest : public ::testing::Test {
protected:
    ScriptSessionTest()
        : session_({{480, 320}, "/no/resources", dir_.path()},
                   [] { return std::make_unique<ScriptTestApp>(); }) {}

    ScriptTestApp& app() { return static_cast<ScriptTestApp&>(session_.application()); }

    // Runs a script; the dump lines are in out_, the complaints in err_.
    ScriptRunner::Status run(const std::string& text) {
        ParsedScript script = parseScript(text);
        EXPECT_EQ(script.errorLine, 0) << script.error;
        return ScriptRunner(session_, out_, err_).run(script.steps);
    }

    std::vector<nlohmann::json> dumps() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    engine::TemporaryDirectory dir_;
    ScriptSession session_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ScriptSessionTest, TouchesReachTheSceneInWindowPointsBetweenTheRightFrames) {
    ASSERT_TRUE(session_.launched());
    EXPECT_EQ(run("frames 2\ntap 10 20\ndrag 0 0 40 80 4\ndown 1 2\nmove 3 4\nup 5 6\n"),
              ScriptRunner::kDone);
    EXPECT_EQ(app().log->events, (std::vector<std::string>{
                                     "down 10,20 @2", "up 10,20 @3", "down 0,0 @4", "move 10,20 @4",
                                     "move 20,40 @5", "move 30,60 @6", "move 40,80 @7",
                                     "up 40,80 @8", "down 1,2 @8", "move 3,4 @8", "up 5,6 @8"}));
    EXPECT_EQ(session_.director().frameCount(), 8);
}

TEST_F(ScriptSessionTest, BackKeyAndLifecycleReachTheProgram) {
    EXPECT_EQ(run("wait 0.5\nback\nbackground\nforeground\nbackground\n"), ScriptRunner::kDone);
    EXPECT_EQ(app().log->events, std::vector<std::string>{"back @30"});
    EXPECT_EQ(app().lifecycle,
              (std::vector<std::string>{"background", "foreground", "background"}));
}

TEST_F(ScriptSessionTest, DumpIsOneJsonObjectOfWhatHappenedSinceTheLastDump) {
    run("dump\nframes 3\ndump\n");
    std::vector<nlohmann::json> lines = dumps();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              nlohmann::json::parse(R"({"frame": 0, "scene": ["ColourLayer", "TouchLogLayer"],
        "host": ["setAdmobTop"], "sounds": ["launch.ogg"]})"));
    EXPECT_EQ(lines[1]["frame"], 3);
    EXPECT_EQ(lines[1]["host"], nlohmann::json::array());
    EXPECT_EQ(lines[1]["sounds"], nlohmann::json::array());
}

TEST_F(ScriptSessionTest, AddedDumpFieldsFollowTheStandardOnes) {
    session_.dump().add("extra", [] { return DumpRegistry::Json("text with \"quotes\"\n"); });
    run("dump\n");
    auto line = nlohmann::ordered_json::parse(out_.str());
    std::vector<std::string> names;
    for (const auto& item : line.items()) {
        names.push_back(item.key());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"frame", "scene", "host", "sounds", "extra"}));
    EXPECT_EQ(line["extra"], "text with \"quotes\"\n");
}

TEST_F(ScriptSessionTest, QuitAndTheProgramsOwnEndStopTheRun) {
    EXPECT_EQ(run("dump\nquit\ndump\n"), ScriptRunner::kDone);
    EXPECT_EQ(dumps().size(), 1u);

    app().log->endOnBack = true;
    EXPECT_EQ(run("back\nframes 1\ndump\n"), ScriptRunner::kDone);
    EXPECT_EQ(dumps().size(), 1u);
    EXPECT_NE(err_.str().find("line 3: not run, the program has ended"), std::string::npos)
        << err_.str();
}

TEST_F(ScriptSessionTest, ScreenshotIsTheCurrentFrameWithYUp) {
    std::string file = (dir_ / "shot.png").string();
    ASSERT_EQ(run("frames 1\nscreenshot " + file + "\n"), ScriptRunner::kDone) << err_.str();
    std::optional<engine::Image> image = engine::decodeImageFile(file);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 480);
    ASSERT_EQ(image->height, 320);
    auto pixel = [&](int x, int yFromTop) {
        const std::uint8_t* p = &image->rgba[(yFromTop * image->width + x) * 4];
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // The red band covers the lower half of the window: the lower rows of the picture.
    EXPECT_EQ(pixel(240, 300), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(pixel(240, 20), (std::vector<int>{0, 0, 0}));
}

TEST_F(ScriptSessionTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    EXPECT_EQ(run("dump\nscreenshot /no/such/folder/shot.png\ndump\n"), ScriptRunner::kFailed);
    EXPECT_EQ(dumps().size(), 1u);
    EXPECT_EQ(err_.str(), "line 2: screenshot: cannot write /no/such/folder/shot.png\n");
}

} // namespace
} // namespace hosts

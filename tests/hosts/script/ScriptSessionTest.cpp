/*
 * Runs script text through the parser, the runner and a live session that hosts a small test
 * program, then checks what reached each end. The program logs its touches and back keys with the
 * frame they came in, dumps go to one stream as JSON lines, and complaints go to another. Session
 * and streams last for a whole test, so a second run goes on with the same program and adds to the
 * same output. Later tests cover the background, dump fields, screenshots and the host's class
 * path.
 */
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
                   {[] { return std::make_unique<ScriptTestApp>(); }, ScriptTestApp::kClassPath}) {}

    ScriptTestApp& app() { return static_cast<ScriptTestApp&>(session_.application()); }

    // Runs a script; the dump lines are in out_, the complaints in err_.
    ScriptRunner::Status run(const std::string& text) {
        // A parse error is only noted here, because ASSERT cannot be used in a function that
        // returns a value; the steps are run regardless. The runner is new each time, the session
        // is not.
        ParsedScript script = parseScript(text);
        EXPECT_EQ(script.errorLine, 0) << script.error;
        return ScriptRunner(session_, out_, err_).run(script.steps);
    }

    // Reads the stream from its beginning, so dumps of earlier runs in the same test are included
    // and the newest is the last. Text that is not JSON makes parse throw, which fails the test.
    std::vector<nlohmann::json> dumps() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(out_.str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    // Must be declared before session_: members are built in this order, and the session's
    // constructor is given this folder's path.
    engine::TemporaryDirectory dir_;
    ScriptSession session_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// The set log only, without the single-touch layer's lines.
std::vector<std::string> setsOnly(const std::vector<std::string>& events) {
    std::vector<std::string> sets;
    for (const std::string& event : events) {
        // Searching from position 0 makes this a prefix test: "one down 10,10 @1" is dropped,
        // while "down 10,10 @1" and "back @30" stay.
        if (event.rfind("one ", 0) != 0) {
            sets.push_back(event);
        }
    }
    return sets;
}

TEST_F(ScriptSessionTest, TouchesReachTheSceneInWindowPointsBetweenTheRightFrames) {
    // The program sets its log only while launching, and the checks below read through it.
    ASSERT_TRUE(session_.launched());
    EXPECT_EQ(run("frames 2\ntap 10 20\ndrag 0 0 40 80 4\ndown 1 2\nmove 3 4\nup 5 6\n"),
              ScriptRunner::kDone);
    // The tap presses at frame 2, lets one frame pass, releases at 3 and lets another pass. The
    // drag moves by 40/4, 80/4 = 10,20 each time, its first move in the same frame as its down and
    // its up one frame after the last move. The closing down, move and up take no frames, so the
    // total is 2 + 2 + 4 = 8.
    EXPECT_EQ(
        setsOnly(app().log->events),
        (std::vector<std::string>{"down 10,20 @2", "up 10,20 @3", "down 0,0 @4", "move 10,20 @4",
                                  "move 20,40 @5", "move 30,60 @6", "move 40,80 @7", "up 40,80 @8",
                                  "down 1,2 @8", "move 3,4 @8", "up 5,6 @8"}));
    EXPECT_EQ(session_.director().frameCount(), 8);
}

TEST_F(ScriptSessionTest, FingersOfOneEventAreOneSetAndEachASingleTouchInOneFrame) {
    EXPECT_EQ(run("frames 1\n"
                  "together\n down 10 10\n finger 1 down 50 50\nend\n"
                  "together\n finger 1 move 60 60\n move 20 20\nend\n"
                  "frames 1\n"
                  "finger 1 up 60 60\n"
                  "finger 2 drag 0 0 8 8 2\n"
                  "up 20 20\n"),
              ScriptRunner::kDone)
        << err_.str();
    // Each event gives its single touches first, in script order, and then the set. Finger 0 stays
    // down while finger 1 lifts and finger 2 drags, and is released last, at frame 4.
    EXPECT_EQ(app().log->events,
              (std::vector<std::string>{
                  "one down 10,10 @1", "one down 1:50,50 @1", "down 10,10 1:50,50 @1",
                  "one move 1:60,60 @1", "one move 20,20 @1", "move 1:60,60 20,20 @1",
                  "one up 1:60,60 @2", "up 1:60,60 @2", "one down 2:0,0 @2", "down 2:0,0 @2",
                  "one move 2:4,4 @2", "move 2:4,4 @2", "one move 2:8,8 @3", "move 2:8,8 @3",
                  "one up 2:8,8 @4", "up 2:8,8 @4", "one up 20,20 @4", "up 20,20 @4"}));
}

// As on a phone whose activity is paused, no frame runs in the background: timers and actions
// stand still while the clock goes on, and the next frame after coming back is an ordinary
// one.
TEST_F(ScriptSessionTest, TheBackgroundRunsNoFramesButLetsTimePass) {
    ASSERT_EQ(run("frames 30\ndump\nbackground\nframes 600\nwait 2\ndump\n"), ScriptRunner::kDone)
        << err_.str();
    engine::Point still = app().band->position();
    EXPECT_EQ(app().bandFrames, 30);
    EXPECT_EQ(session_.director().frameCount(), 30);
    // The clock counts 30 + 600 + 2 * 60 = 750 frames' worth of time, 12500 ms, although only 30
    // frames ran.
    EXPECT_EQ(session_.driver().clock().monotonicMs(), 750 * 1000 / 60);
    std::vector<nlohmann::json> lines = dumps();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["background"], false);
    EXPECT_EQ(lines[1]["background"], true);
    EXPECT_EQ(lines[1]["frame"], 30);

    ASSERT_EQ(run("foreground\nframes 1\ndump\n"), ScriptRunner::kDone) << err_.str();
    EXPECT_EQ(app().bandFrames, 31);
    // The band's action covers 6000 points in 100 seconds, which is 1 point in a sixtieth of a
    // second. Catching up on the 720 frames spent in the background would show here as a jump.
    EXPECT_FLOAT_EQ(app().band->position().x, still.x + 1);
    EXPECT_EQ(dumps().back()["background"], false);
}

TEST_F(ScriptSessionTest, GoingToTheBackgroundCancelsTheTouchesDown) {
    ASSERT_EQ(run("together\ndown 1 1\nfinger 1 down 2 2\nend\nfinger 1 move 3 3\n"
                  "background\nforeground\nup 1 1\n"),
              ScriptRunner::kDone);
    // The cancel gives each finger's last place, so finger 1 is at 3,3 and not where it went down.
    // The later up finds no finger down and leaves no event.
    EXPECT_EQ(
        setsOnly(app().log->events),
        (std::vector<std::string>{"down 1,1 1:2,2 @0", "move 1:3,3 @0", "cancel 1,1 1:3,3 @0"}));
}

struct RefusedLine {
    const char* script;
    const char* complaint;
};

void PrintTo(const RefusedLine& c, std::ostream* os) {
    *os << '"' << c.script << '"';
}

// The parameter comes from WithParamInterface because TestWithParam would bring in a second
// testing::Test base beside the fixture's.
class ScriptSessionRefuses : public ScriptSessionTest,
                             public ::testing::WithParamInterface<RefusedLine> {};

// What a paused activity cannot be sent stops the run, with nothing of it done.
TEST_P(ScriptSessionRefuses, WhatAPhoneCannotDoInTheBackground) {
    EXPECT_EQ(run(GetParam().script), ScriptRunner::kFailed);
    EXPECT_EQ(err_.str(), GetParam().complaint);
    EXPECT_EQ(setsOnly(app().log->events), std::vector<std::string>{});
    // Each script ends in dump, so no output shows that the run stopped at the refused line.
    EXPECT_EQ(dumps().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptSessionRefuses,
    ::testing::Values(
        RefusedLine{"background\ndown 1 1\ndump",
                    "line 2: the program is in the background, where no input reaches it\n"},
        RefusedLine{"background\n\ntap 1 1\ndump",
                    "line 3: the program is in the background, where no input reaches it\n"},
        RefusedLine{"background\nfinger 2 drag 0 0 1 1\ndump",
                    "line 2: the program is in the background, where no input reaches it\n"},
        RefusedLine{"background\nback\ndump",
                    "line 2: the program is in the background, where no input reaches it\n"},
        RefusedLine{"background\nbackground\ndump",
                    "line 2: the program is in the background already\n"},
        RefusedLine{"foreground\ndump", "line 1: the program is not in the background\n"}));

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
    // The first dump reaches back to the launch, so it holds the host call and the effect made
    // there. The sound is listed by file name, without its folder.
    EXPECT_EQ(lines[0],
              nlohmann::json::parse(
                  R"({"frame": 0, "scene": ["ColourLayer", "TouchLogLayer", "SingleTouchLayer"],
        "host": ["setAdmobTop"], "hostClassPaths": ["org/example/Host"], "sounds": ["launch.ogg"],
        "background": false})"));
    EXPECT_EQ(lines[1]["frame"], 3);
    // An empty list is still written out: a missing field would read as null here and fail.
    EXPECT_EQ(lines[1]["host"], nlohmann::json::array());
    EXPECT_EQ(lines[1]["sounds"], nlohmann::json::array());
}

TEST_F(ScriptSessionTest, AddedDumpFieldsFollowTheStandardOnes) {
    session_.dump().add("extra", [] { return DumpRegistry::Json("text with \"quotes\"\n"); });
    run("dump\n");
    // The ordered type keeps the fields as written; plain json would sort them by name and hide
    // their order.
    auto line = nlohmann::ordered_json::parse(out_.str());
    std::vector<std::string> names;
    for (const auto& item : line.items()) {
        names.push_back(item.key());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"frame", "scene", "host", "hostClassPaths", "sounds",
                                               "background", "extra"}));
    EXPECT_EQ(line["extra"], "text with \"quotes\"\n");
}

TEST_F(ScriptSessionTest, QuitAndTheProgramsOwnEndStopTheRun) {
    EXPECT_EQ(run("dump\nquit\ndump\n"), ScriptRunner::kDone);
    EXPECT_EQ(dumps().size(), 1u);

    app().log->endOnBack = true;
    // The first quit ended only that run, so the program still gets this back key and ends itself.
    // The run counts as done even though its dump was skipped.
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
        // Four bytes a pixel, rows from the top: pixel(240, 300) starts at byte (300 * 480 + 240)
        // * 4 = 576960.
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

// The host answers only for the class the program was built to call, and the dump names the
// class of every call, so a program built with another class path is seen at once.
TEST(ScriptSessionHost, AnswersOnlyForItsClassAndShowsTheClassOfEachCall) {
    struct Case {
        const char* built;
        const char* host;
        std::vector<std::string> called;
    };
    // In the last case the program calls a class this host does not answer for: no call is listed,
    // yet the class path it used still is.
    const Case cases[] = {{"org/example/Host", "org/example/Host", {"setAdmobTop"}},
                          {"org/other/Activity", "org/other/Activity", {"setAdmobTop"}},
                          {"org/other/Activity", "org/example/Host", {}}};
    for (const Case& c : cases) {
        engine::TemporaryDirectory dir;
        ASSERT_TRUE(dir.made()) << dir.error();
        std::string built = c.built;
        ScriptSession session({{480, 320}, "/no/resources", dir.path()},
                              {[built] { return std::make_unique<ScriptTestApp>(built); }, c.host});
        std::ostringstream out, err;
        ASSERT_EQ(ScriptRunner(session, out, err).run(parseScript("dump").steps),
                  ScriptRunner::kDone);
        nlohmann::json line = nlohmann::json::parse(out.str());
        EXPECT_EQ(line["host"], c.called) << c.built << " on " << c.host;
        EXPECT_EQ(line["hostClassPaths"], std::vector<std::string>{c.built});
    }
}

} // namespace
} // namespace hosts

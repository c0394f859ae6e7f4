/*
 * Drives a phone session the way its host would, with surfaces, touches, the back key, pause,
 * resume and frames, on an offscreen GL context and a virtual clock. The application is not built
 * with the session but on the first accepted surface; later surfaces keep it and its scene. Tests
 * watch the result through the application's own logs, the recorded host calls and the current
 * director. Time moves only when a test advances the clock, so step lengths can be checked
 * exactly.
 */
#include "hosts/jni/PhoneSession.h"

#include "engine/actions/Actions.h"
#include "engine/base/LogRecorder.h"
#include "engine/files/TemporaryDirectory.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Clock.h"
#include "hosts/common/RecordingHost.h"
#include "hosts/offscreen/OffscreenContext.h"
#include "tests/hosts/script/ScriptTestApp.h"

#include "engine/audio/RecordingAudio.h"

#include <gtest/gtest.h>

#include <memory>

namespace hosts {
namespace {

using testing::ScriptTestApp;

class PhoneSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        context_ = OffscreenContext::create(480, 320, &error);
        if (!context_) {
            GTEST_SKIP() << "no offscreen GL ES 2 context on this machine: " << error;
        }
        ASSERT_TRUE(data_.made()) << data_.error();
        // The session owns the application; the factory just notes its address. A null app_
        // therefore means that nothing has been built yet.
        session_ = std::make_unique<PhoneSession>(
            PhoneSession::Setup{{}, data_.path(), &host_, &audio_}, [this] {
                auto app = std::make_unique<ScriptTestApp>();
                app_ = app.get();
                return app;
            });
    }
    // The session goes first, then the shared textures, both while the GL context still exists,
    // since context_ is destroyed after this method. It also runs after a skipped SetUp, when
    // session_ is null.
    void TearDown() override {
        session_.reset();
        engine::TextureCache::resetShared();
    }
    // The clock moves before the frame, so the frame sees the given time as elapsed. A test of an
    // ended program must call the session's frame() itself, as this expects the program to go on.
    void frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            clock_.advanceSeconds(seconds);
            EXPECT_NE(session_->frame(), PhoneSession::FrameResult::Ended);
        }
    }
    // Empties the log as it reads it, so a check sees just the events since the one before.
    std::vector<std::string> takeTouches() { return std::exchange(app_->log->events, {}); }

    // Members are destroyed in reverse order, so the clock outlives its installation, and the
    // host, audio and directory outlive the session that was given them.
    engine::VirtualClock clock_;
    engine::ScopedClock installedClock_{clock_};
    std::unique_ptr<OffscreenContext> context_;
    engine::TemporaryDirectory data_;
    RecordingHost host_{ScriptTestApp::kClassPath};
    engine::RecordingAudio audio_;
    ScriptTestApp* app_ = nullptr;
    std::unique_ptr<PhoneSession> session_;
};

TEST_F(PhoneSessionTest, BeforeTheFirstSurfaceThereIsNothingToReach) {
    engine::LogRecorder log;
    EXPECT_EQ(session_->frame(), PhoneSession::FrameResult::Unchanged);
    session_->touches(PhoneSession::Phase::Began, {{1, 10, 10}});
    session_->backKey();
    session_->pause();
    session_->resume();
    EXPECT_FALSE(session_->started());
    EXPECT_EQ(app_, nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "back key before the first surface"));
}

TEST_F(PhoneSessionTest, ASecondSurfaceReloadsTexturesAndKeepsTheGame) {
    session_->surfaceCreated(480, 320);
    ASSERT_NE(app_, nullptr);
    ScriptTestApp* first = app_;
    // The host call belongs to the start of the game; the second surface below must not repeat it.
    EXPECT_EQ(host_.takeCalls(), std::vector<std::string>{"setAdmobTop"});
    auto texture = engine::makeTexture(engine::Image{1, 1, {0, 255, 0, 255}}, "green");
    auto sprite = engine::makeRef<engine::Sprite>(texture);
    engine::Director::current()->runningScene()->addChild(sprite);
    frames(1);
    ASSERT_NE(texture->glName(), 0u);
    engine::Scene* scene = engine::Director::current()->runningScene();

    session_->surfaceCreated(480, 320);
    EXPECT_EQ(app_, first);
    EXPECT_EQ(engine::Director::current()->runningScene(), scene);
    // The name from the old surface is forgotten at once, and the next frame that draws the sprite
    // uploads the texture again.
    EXPECT_EQ(texture->glName(), 0u);
    EXPECT_TRUE(host_.takeCalls().empty());
    frames(1);
    EXPECT_NE(texture->glName(), 0u);
}

TEST_F(PhoneSessionTest, TouchesArriveInPointsWithYUpOnAnySurface) {
    session_->surfaceCreated(480, 320);
    session_->touches(PhoneSession::Phase::Began, {{1, 100, 20}, {2, 400, 300}});
    session_->touches(PhoneSession::Phase::Ended, {{1, 100, 20}});
    // Both fingers of the first event reach the set handler as one set.
    EXPECT_EQ(takeTouches(),
              (std::vector<std::string>{"one down 1:100,300 @0", "one down 2:400,20 @0",
                                        "down 1:100,300 2:400,20 @0", "one up 1:100,300 @0",
                                        "up 1:100,300 @0"}));
    // The surface made again at another size (the phone turned, a window split): the game lays
    // itself out for it, so a touch is in the new surface's points, with no bars.
    session_->surfaceCreated(1200, 640);
    EXPECT_EQ(engine::Director::current()->winSize(), (engine::Size{1200, 640}));
    // Finger 2 has been down since before the surface changed and is still followed. Its y is now
    // taken from the new height: 640 - 600 = 40.
    session_->touches(PhoneSession::Phase::Moved, {{2, 920, 600}});
    EXPECT_EQ(takeTouches(),
              (std::vector<std::string>{"one move 2:920,40 @0", "move 2:920,40 @0"}));
}

TEST_F(PhoneSessionTest, PauseCancelsTouchesAndEachChangeReachesTheApplicationOnce) {
    session_->surfaceCreated(480, 320);
    session_->touches(PhoneSession::Phase::Began, {{4, 10, 10}});
    // A resume without a pause before it is no change, so the application hears nothing.
    session_->resume();
    EXPECT_TRUE(app_->lifecycle.empty());
    session_->pause();
    session_->pause();
    EXPECT_EQ(engine::Director::current()->touchDispatcher().activeTouchCount(), 0u);
    session_->resume();
    session_->resume();
    EXPECT_EQ(app_->lifecycle, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(PhoneSessionTest, FramesStepByTheTimeBetweenThemAtMostAQuarterSecond) {
    session_->surfaceCreated(480, 320);
    auto node = engine::makeRef<engine::Node>();
    engine::Director::current()->runningScene()->addChild(node);
    // 1000 points in 10 seconds is 100 points a second, so distances below read directly as time.
    node->runAction(engine::moveBy(10, {1000, 0}));
    frames(1, 5.0); // the first frame is one interval long, however late it comes
    EXPECT_NEAR(node->position().x, 100.0 / 60, 0.01);
    frames(1, 0.1);
    EXPECT_NEAR(node->position().x, 100.0 / 60 + 10, 0.01);
    // Three seconds are cut to a quarter, which adds 25 points to the 10 of the step before.
    frames(1, 3.0);
    EXPECT_NEAR(node->position().x, 100.0 / 60 + 35, 0.01);
    session_->pause();
    session_->resume();
    frames(1, 60.0); // back from the background: one interval again
    EXPECT_NEAR(node->position().x, 100.0 / 60 * 2 + 35, 0.01);
}

TEST_F(PhoneSessionTest, OnceTheProgramEndsFramesSaySoAndInputIsIgnored) {
    session_->surfaceCreated(480, 320);
    app_->log->endOnBack = true;
    session_->backKey();
    // The end shows in the result of the next frame and stays there for later ones.
    EXPECT_EQ(session_->frame(), PhoneSession::FrameResult::Ended);
    EXPECT_EQ(session_->frame(), PhoneSession::FrameResult::Ended);
    session_->backKey();
    session_->pause();
    // The one event is the first back key; the second never reached the application.
    EXPECT_EQ(app_->log->events.size(), 1u);
    EXPECT_TRUE(app_->lifecycle.empty());
}

TEST_F(PhoneSessionTest, AnEmptySurfaceIsRefusedAndSaid) {
    engine::LogRecorder log;
    // A single zero side is enough for a refusal, and no application is started.
    session_->surfaceCreated(0, 320);
    EXPECT_FALSE(session_->started());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "surface of 0 x 320 pixels refused"));
}

} // namespace
} // namespace hosts

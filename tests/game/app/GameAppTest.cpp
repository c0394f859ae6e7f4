/*
 * Drives the application object through its life: construction, launch, splash, menu, background,
 * foreground and destruction. GameWorld supplies the store, the recording audio and the recording
 * host, and the tests read results from those recorders or from the running scene. Small fake
 * screens carry the play and pause roles, since the application tells the kinds of screen apart by
 * role. Both recorders keep what they heard until it is taken, so a test empties them just before
 * the step it wants to judge.
 */
#include "tests/game/app/GameWorld.h"

#include "game/app/HostBridge.h"
#include "game/app/PWKSplashLayer.h"
#include "game/config/CurrentConfig.h"
#include "game/play/PWKPlayLayer.h"
#include "game/play/PlayScreenDialogs.h"
#include "game/play/ScreenRoles.h"
#include "game/screens/PWKGamePauseLayer.h"

#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testing_world::GameWorld;
using Kind = engine::AudioEvent::Kind;

// Stands in for the table. It saves a fixed text through the real resource manager, so a test can
// recognise that text in the store and know that this screen was asked to save.
class FakePlayScreen : public engine::Layer, public PlayScreenRole {
public:
    std::string getCurrentStateString() override { return "state of the table"; }
    void saveCurrentGame() override {
        PWKResourceManager::defaultResourceManager()->saveLastGame(getCurrentStateString());
    }
};

// Carries the pause role without being the real pause layer, which also lets the dialog tests pass
// in a layer of the wrong class.
class FakePauseScreen : public engine::Layer, public PauseScreenRole {};

// Puts a plain layer in front of the wanted one, so code looking for a role has to search beyond
// the first child of the scene.
template <typename Screen> engine::RefPtr<engine::Scene> sceneWith() {
    auto scene = engine::makeRef<engine::Scene>();
    scene->addChild(engine::makeRef<engine::Layer>());
    scene->addChild(engine::makeRef<Screen>());
    return scene;
}

// Drops everything but the kind of each event and keeps the order, so that whole sequences can be
// compared in one expectation.
std::vector<Kind> kindsOf(const std::vector<engine::AudioEvent>& events) {
    std::vector<Kind> kinds;
    for (const auto& event : events) {
        kinds.push_back(event.kind);
    }
    return kinds;
}

class GameAppTest : public ::testing::Test {
protected:
    GameWorld world;

    void show(engine::RefPtr<engine::Scene> scene) {
        // The replacement takes effect with the next frame. Without that frame the application
        // would still see the old scene as the running one.
        world.driver().director().replaceScene(scene);
        world.driver().runFrames(1);
    }
    // Hands over the recorded calls and leaves an empty list behind, so the next check sees new
    // calls only.
    std::vector<std::string> takeHostCalls() { return std::exchange(world.host().calls, {}); }
};

TEST_F(GameAppTest, IsReachedThroughOneAccessorWhileItLives) {
    EXPECT_EQ(GameApp::shared(), nullptr);
    // Passing false builds the application without launching it, which separates what the
    // constructor sets up (the sound) from what the launch sets up (the configuration).
    GameApp& app = world.app(false);
    EXPECT_EQ(GameApp::shared(), &app);
    EXPECT_EQ(app.getConfig(), nullptr) << "configuration comes with the launch";
    EXPECT_NE(app.getSound(), nullptr);
    world.destroyApp();
    EXPECT_EQ(GameApp::shared(), nullptr);
}

// What the cards and the screens read of the application is installed for its lifetime and
// no longer: a destroyed application must leave nothing dangling behind.
TEST_F(GameAppTest, InstallsItsStateConfigurationAndDialogsWhileItLives) {
    // The addresses are compared, not the contents: currentConfig() must refer to the default
    // object before the launch, to the application's own one after it, and to the very same
    // default again once the application is gone.
    const PWKConfig* defaults = &currentConfig();
    EXPECT_EQ(GameContext::current(), nullptr);
    EXPECT_EQ(PlayScreenDialogs::current(), nullptr);

    GameApp& app = world.app(false);
    EXPECT_EQ(GameContext::current(), &app);
    ASSERT_NE(PlayScreenDialogs::current(), nullptr);
    EXPECT_EQ(&currentConfig(), defaults) << "configuration comes with the launch";
    app.applicationDidFinishLaunching();
    EXPECT_EQ(&currentConfig(), app.getConfig());

    world.destroyApp();
    EXPECT_EQ(GameContext::current(), nullptr);
    EXPECT_EQ(PlayScreenDialogs::current(), nullptr);
    EXPECT_EQ(&currentConfig(), defaults);
}

// The play screen knows its pause screen and lose panel only by these roles.
TEST_F(GameAppTest, InstalledDialogsTakeTheRolesThePlayScreenAsksFor) {
    world.app();
    PlayScreenDialogs& dialogs = *PlayScreenDialogs::current();
    // This reference owns the scene and keeps it alive while the raw layer pointers taken from it
    // below are in use.
    engine::RefPtr<engine::Scene> pause = dialogs.pauseScene();
    ASSERT_FALSE(pause->children().empty());
    EXPECT_NE(dynamic_cast<PauseScreenRole*>(pause->children().front().get()), nullptr);
    EXPECT_NE(dynamic_cast<LosePanelRole*>(dialogs.losePanel().get()), nullptr);
}

// The play screen's keys ask the pause screen it pushed; a scene of another kind is left alone.
TEST_F(GameAppTest, InstalledDialogsAskTheNewGameQuestionOnlyOfAPauseScreen) {
    world.app();
    PlayScreenDialogs& dialogs = *PlayScreenDialogs::current();
    engine::RefPtr<engine::Scene> pause = dialogs.pauseScene();
    auto* layer = dynamic_cast<PWKGamePauseLayer*>(pause->children().front().get());
    ASSERT_NE(layer, nullptr);
    // Without a table to deal again the restart question must stay hidden. The new-game question
    // that follows needs no table and does show.
    dialogs.askForRestartOn(*pause, nullptr);
    EXPECT_FALSE(layer->getisConfirmShown()) << "no table to deal again";
    dialogs.askForNewGameOn(*pause);
    EXPECT_TRUE(layer->getisConfirmShown());

    // The next calls have no expectation because they only have to return. One scene has a layer
    // with the pause role but of another class, the other scene has no children at all.
    engine::RefPtr<engine::Scene> other = sceneWith<FakePauseScreen>();
    dialogs.askForNewGameOn(*other);
    dialogs.askForNewGameOn(*engine::makeRef<engine::Scene>());
    dialogs.rewindOnLosePanel(*other);
}

TEST_F(GameAppTest, LaunchShowsTheSplashForOneSecondThenTheMainMenuOnce) {
    GameApp& app = world.app();
    ASSERT_NE(app.getConfig(), nullptr);
    EXPECT_DOUBLE_EQ(world.driver().director().animationInterval(), 1.0 / 60);
    // The splash becomes the running scene with the first frame, so there is nothing to look at
    // before it.
    world.driver().runFrames(1);
    engine::Scene* splash = world.driver().director().runningScene();
    ASSERT_NE(splash, nullptr);
    ASSERT_EQ(splash->children().size(), 1u);
    EXPECT_NE(dynamic_cast<PWKSplashLayer*>(splash->children()[0].get()), nullptr);

    // One frame and 0.9 seconds stay just short of the splash's second. The further 0.2 seconds
    // bring the total to about 1.1 and cross it.
    world.driver().runSeconds(0.9);
    EXPECT_EQ(world.driver().director().runningScene(), splash);
    world.driver().runSeconds(0.2);
    engine::Scene* menu = world.driver().director().runningScene();
    EXPECT_NE(menu, splash);
    ASSERT_NE(menu, nullptr);
    // Three more seconds would let a repeated timer fire again. That would put a new scene in
    // place, and its address would differ from the menu's.
    world.driver().runSeconds(3);
    EXPECT_EQ(world.driver().director().runningScene(), menu) << "the splash is replaced once";
}

TEST_F(GameAppTest, EachLaunchSeedsTheRandomDealsFromTheTime) {
    // Fixes the sequence first, so the number drawn here is the one that would come out if the
    // launch did not seed at all.
    srand48(1);
    long unseeded = lrand48();
    world.app();
    long drawn = lrand48();
    // Seeding again with the driver's wall time must give the launch's first number. This holds
    // because no frame runs in between, so the clock still shows the launch time, and because the
    // launch draws no number itself.
    srand48(static_cast<long>(world.driver().clock().wallMs()));
    EXPECT_EQ(drawn, lrand48());
    EXPECT_NE(drawn, unseeded);
}

TEST_F(GameAppTest, LaunchStartsTheLoopingMusicOnlyWhenMusicIsOn) {
    world.app();
    // No frame has run yet, so the music must have been started by the launch itself.
    auto started = world.audio().takeEvents();
    EXPECT_EQ(engine::RecordingAudio::startedSounds(started),
              std::vector<std::string>{"background.ogg"});
    // Only the application goes. The store belongs to the world and survives, so the switch
    // written next is what the second launch reads.
    world.destroyApp();

    world.store().setBool("game_current_music_states", false);
    world.app();
    world.driver().runSeconds(2);
    EXPECT_TRUE(world.takeStartedSounds().empty());
    // The application already exists, so app() returns it here and does not launch it again.
    world.app().applicationDidEnterBackground();
    world.app().applicationWillEnterForeground();
    // Just these three kinds are ruled out. Other events may still arrive when going to the
    // background and back.
    for (Kind kind : kindsOf(world.audio().takeEvents())) {
        EXPECT_NE(kind, Kind::PlayMusic);
        EXPECT_NE(kind, Kind::PauseMusic);
        EXPECT_NE(kind, Kind::PlayEffect);
    }
}

TEST_F(GameAppTest, MusicSwitchPersistsAndStartsNothing) {
    GameApp& app = world.app();
    // Throws away the events of the launch, among them the start of the music, so that the check
    // below sees only what the switch caused.
    world.audio().takeEvents();
    app.setisMusicOn(false);
    EXPECT_FALSE(app.getisMusicOn());
    EXPECT_FALSE(world.store().getBool("game_current_music_states", true));
    EXPECT_TRUE(world.audio().takeEvents().empty());
    // Written behind the application's back. The getter has to follow, which it could not do from
    // a remembered copy.
    world.store().setBool("game_current_music_states", true);
    EXPECT_TRUE(app.getisMusicOn()) << "the store is the authority";
}

// One banner request and the host method it should end in. The height picks the place when
// showing: 270 goes to the bottom, while 0 and -3 go to the top. When hiding, the point plays no
// part, since the same {80, 270} gives setAdmobGone.
struct BannerCase {
    bool show;
    engine::Point where;
    const char* method;
};

TEST_F(GameAppTest, BannerAndStoreCallsGoToTheHostClass) {
    GameApp& app = world.app();
    const BannerCase cases[] = {
        {true, {80, 270}, "setAdmobBottom"},
        {true, {25, 0}, "setAdmobTop"},
        {true, {25, -3}, "setAdmobTop"},
        {false, {80, 270}, "setAdmobGone"},
    };
    for (const auto& c : cases) {
        takeHostCalls();
        app.showOrCloseAdMob(c.show, c.where);
        EXPECT_EQ(takeHostCalls(), std::vector<std::string>{c.method});
        EXPECT_EQ(app.getisAdMobShown(), c.show);
        EXPECT_EQ(world.host().lastClassPath, hostClassPath());
    }
    app.moreGame();
    app.rate();
    app.openURL("https://example.org");
    // The list holds two calls after three requests, because opening an address does not go
    // through this host method.
    EXPECT_EQ(takeHostCalls(), (std::vector<std::string>{"moreGame", "rate"}));

    // Uninstalls the host while the application lives on. The shown state must still be updated
    // although nobody receives the call.
    engine::Host::install(nullptr);
    app.showOrCloseAdMob(true, {80, 270});
    EXPECT_TRUE(app.getisAdMobShown()) << "a missing host changes nothing else";
}

TEST_F(GameAppTest, BackgroundSavesThePlayScreenButNotUnderThePauseScreen) {
    GameApp& app = world.app();
    show(sceneWith<FakePlayScreen>());
    app.applicationDidEnterBackground();
    EXPECT_EQ(PWKResourceManager::defaultResourceManager()->loadLastGame(), "state of the table");

    // Overwrites the text saved above. Otherwise a wrong save under the pause screen would write
    // nothing new and go unnoticed.
    PWKResourceManager::defaultResourceManager()->saveLastGame(std::string("NODATA"));
    show(sceneWith<FakePauseScreen>());
    app.applicationDidEnterBackground();
    EXPECT_EQ(PWKResourceManager::defaultResourceManager()->loadLastGame(), "NODATA");
}

TEST_F(GameAppTest, BackgroundHidesAShownBannerAndStopsTheMusic) {
    GameApp& app = world.app();
    // Brings the splash up first, then the launch's host calls and music events are discarded, so
    // that only the move to the background is measured.
    world.driver().runFrames(1);
    takeHostCalls();
    world.audio().takeEvents();
    app.applicationDidEnterBackground();
    EXPECT_TRUE(takeHostCalls().empty()) << "banner already hidden";
    EXPECT_EQ(kindsOf(world.audio().takeEvents()), std::vector<Kind>{Kind::StopMusic});

    // Second half: with the banner showing, the same move must hide it through the host and record
    // it as hidden.
    app.showOrCloseAdMob(true, {80, 270});
    takeHostCalls();
    app.applicationDidEnterBackground();
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"setAdmobGone"});
    EXPECT_FALSE(app.getisAdMobShown());
}

TEST_F(GameAppTest, ForegroundReappliesTheBannerAndPausesMusicOnlyOnMenus) {
    GameApp& app = world.app();
    world.driver().runFrames(1);
    struct Case {
        engine::RefPtr<engine::Scene> scene;
        bool needBanner;
        const char* bannerCall;
        bool pausesMusic;
    };
    // The plain layers stand for menus. The banner call follows the need flag on whichever screen
    // is shown, while the music event depends on the screen's role alone.
    const Case cases[] = {
        {sceneWith<engine::Layer>(), true, "setAdmobBottom", true},
        {sceneWith<engine::Layer>(), false, "setAdmobGone", true},
        {sceneWith<FakePlayScreen>(), false, "setAdmobGone", false},
        {sceneWith<FakePauseScreen>(), true, "setAdmobBottom", false},
    };
    for (const auto& c : cases) {
        show(c.scene);
        app.setisNeedShowAdMob(c.needBanner);
        takeHostCalls();
        world.audio().takeEvents();
        app.applicationWillEnterForeground();
        EXPECT_EQ(takeHostCalls(), std::vector<std::string>{c.bannerCall});
        auto kinds = kindsOf(world.audio().takeEvents());
        // Compares two yes-or-no answers: the events are exactly one PauseMusic, and the case
        // expects that. A play or pause screen therefore fails if the music is paused by itself.
        EXPECT_EQ(kinds == std::vector<Kind>{Kind::PauseMusic}, c.pausesMusic) << c.bannerCall;
        EXPECT_TRUE(std::find(kinds.begin(), kinds.end(), Kind::PlayMusic) == kinds.end());
    }
}

} // namespace

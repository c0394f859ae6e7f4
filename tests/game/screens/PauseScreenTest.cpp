/*
 * Pushes the pause screen over a bare table scene and checks the ways out of it: resuming, leaving
 * for the main menu, and a new game behind a confirming question. The first press that asks for
 * another scene shuts out later ones until the frame that makes the change. The tests therefore
 * send extra presses before that frame, read sounds, flags and records at once, and look at the
 * running scene afterwards. Reading the sounds empties their list, so each reading covers the
 * presses since the last one.
 */
#include "tests/game/screens/ScreenFixture.h"

#include "game/play/PWKPlayLayer.h"
#include "game/screens/PWKGamePauseLayer.h"
#include "game/screens/PWKMainLayer.h"

#include "engine/scene/Layer.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> click{"button_click.ogg"};
// What a press with the music switched off must leave behind: no sound at all, not even the click.
const std::vector<std::string> silence{};

class PauseScreenTest : public ::testing::Test, public ScreenFixture {
protected:
    // A table scene underneath, the pause screen pushed over it, as the play screen does.
    PWKGamePauseLayer* pause() {
        // An empty layer is enough for the table, as the tests ask just whether this scene is
        // running again.
        auto below = engine::makeRef<engine::Scene>();
        below->addChild(engine::makeRef<engine::Layer>());
        table = below.get();
        show<engine::Layer>(below);
        // No play screen is there to set the flag, so it is set here and resuming can be seen to
        // clear it.
        app().isGamePaused = true;
        PWKGamePauseLayer* screen = push<PWKGamePauseLayer>(PWKGamePauseLayer::scene());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    std::vector<engine::MenuItemImage*> fourButtons(PWKGamePauseLayer* screen) {
        return {screen->getresumeButton(), screen->getnewGameButton(), screen->getsaveExitButton(),
                screen->getmusicButton()};
    }
    // Does not own the scene and is used for comparing addresses; pause() sets it anew at each
    // call.
    engine::Scene* table = nullptr;
};

TEST_F(PauseScreenTest, MovesTheBannerToTheBottomWhileShown) {
    pause();
    // The order counts: the banner is hidden first and then shown at its new place.
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"setAdmobGone", "setAdmobBottom"}));
    EXPECT_TRUE(app().getisNeedShowAdMob());
}

TEST_F(PauseScreenTest, TheMusicSwitchShowsMusicOffByItsPressedLook) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        setMusic(music);
        PWKGamePauseLayer* screen = pause();
        engine::MenuItemImage* button = screen->getmusicButton();
        EXPECT_EQ(button->hasSelectedLook(), !music);
        forgetEvents();
        // Two presses go through both directions and end at the starting state. With music on, the
        // first is silent and the second clicks.
        for (int press = 0; press < 2; ++press) {
            bool wasOn = app().getisMusicOn();
            tap(button);
            // Turning music on is heard at once; turning it off is silent.
            EXPECT_EQ(sounds(), wasOn ? silence : click);
            EXPECT_EQ(app().getisMusicOn(), !wasOn);
            // The old state is the default, so a switch that was never stored fails here instead
            // of passing by chance.
            EXPECT_EQ(world.store().getBool("game_current_music_states", wasOn), !wasOn);
            EXPECT_EQ(button->hasSelectedLook(), wasOn);
            EXPECT_TRUE(button->selectedImage()->isVisible() == wasOn);
        }
        frame();
        // The switch asks for no other scene, so the pause screen is still there after a frame.
        EXPECT_NE(findIn<PWKGamePauseLayer>(director().runningScene()), nullptr);
    }
}

TEST_F(PauseScreenTest, ResumeAndTheBackKeyReturnToTheTable) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "resume button");
        PWKGamePauseLayer* screen = pause();
        forgetEvents();
        if (byBackKey) {
            world.driver().backKey();
        } else {
            tap(screen->getresumeButton());
        }
        EXPECT_EQ(sounds(), click);
        // Resuming hides the banner, as the table is played without it.
        EXPECT_EQ(hostCalls(), std::vector<std::string>{"setAdmobGone"});
        EXPECT_FALSE(app().getisNeedShowAdMob());
        EXPECT_FALSE(app().isGamePaused);
        frame();
        EXPECT_EQ(director().runningScene(), table);
    }
}

TEST_F(PauseScreenTest, AfterOneButtonAskedForAnotherSceneTheRestWait) {
    PWKGamePauseLayer* screen = pause();
    // Compared again at the end, since a New Game press that got through could count the game.
    int played = records()->getgameScorePlayCount();
    forgetEvents();
    tap(screen->getresumeButton());
    world.driver().backKey();
    tap(screen->getsaveExitButton());
    tap(screen->getnewGameButton());
    tap(screen->getmusicButton());
    EXPECT_EQ(sounds(), click);
    EXPECT_FALSE(screen->getisConfirmShown());
    EXPECT_TRUE(app().getisMusicOn());
    frame();
    // A second pop, had one been asked for, would have taken the table away by now.
    frame();
    EXPECT_EQ(director().runningScene(), table) << "one pop only";
    EXPECT_FALSE(director().hasEnded());
    EXPECT_EQ(records()->getgameScorePlayCount(), played);
}

TEST_F(PauseScreenTest, NewGameAsksFirstWithTheOtherButtonsDisabled) {
    PWKGamePauseLayer* screen = pause();
    forgetEvents();
    tap(screen->getnewGameButton());
    EXPECT_EQ(sounds(), click);
    ASSERT_TRUE(screen->getisConfirmShown());
    ASSERT_NE(screen->getconfirmLayer(), nullptr);
    EXPECT_EQ(screen->getconfirmLayer()->parent(), screen);
    EXPECT_EQ(screen->getconfirmLayer()->zOrder(), 1);
    // Children are drawn in order, so the last one lies over the four buttons.
    EXPECT_EQ(screen->children().back().get(), screen->getconfirmLayer()) << "drawn last";
    for (engine::MenuItemImage* button : fourButtons(screen)) {
        EXPECT_FALSE(button->isEnabled());
    }
    // Under the panel the four buttons take no press.
    tap(screen->getresumeButton());
    tap(screen->getnewGameButton());
    frame();
    EXPECT_EQ(findIn<PWKGamePauseLayer>(director().runningScene()), screen);
    // The click of the first tap was read above, so an empty list means that the two taps under
    // the panel did nothing.
    EXPECT_TRUE(sounds().empty());

    // Held here because cancelling makes the screen let go of the panel, and its parent is read
    // after that.
    engine::RefPtr<engine::Layer> panel(screen->getconfirmLayer());
    tap(screen->getcancelButton());
    EXPECT_EQ(sounds(), click);
    EXPECT_FALSE(screen->getisConfirmShown());
    EXPECT_EQ(screen->getconfirmLayer(), nullptr);
    for (engine::MenuItemImage* button : fourButtons(screen)) {
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(panel->parent(), nullptr);
    // The panel is gone: the back key now resumes.
    world.driver().backKey();
    frame();
    EXPECT_EQ(director().runningScene(), table);
}

TEST_F(PauseScreenTest, TheBackKeyOnThePanelCancelsIt) {
    PWKGamePauseLayer* screen = pause();
    tap(screen->getnewGameButton());
    forgetEvents();
    // With the question open the back key closes that alone; it does not resume the game as well.
    world.driver().backKey();
    EXPECT_EQ(sounds(), click);
    EXPECT_FALSE(screen->getisConfirmShown());
    EXPECT_TRUE(screen->getresumeButton()->isEnabled());
    frame();
    EXPECT_EQ(findIn<PWKGamePauseLayer>(director().runningScene()), screen);
    tap(screen->getnewGameButton());
    EXPECT_TRUE(screen->getisConfirmShown()) << "the panel can be opened again";
}

TEST_F(PauseScreenTest, NewGameOkCountsTheAbandonedGameOnceAndDealsARandomDeal) {
    // From 4, giving up an uncounted game makes 5. One that was counted before, as after a loss,
    // stays at 4.
    for (bool counted : {false, true}) {
        SCOPED_TRACE(counted ? "already counted" : "not counted yet");
        world.store().setInt("game_scores_play_count", 4);
        records()->saveLastGame("the stored table", counted);
        PWKGamePauseLayer* screen = pause();
        app().getConfig()->setisGameContinue(true);
        tap(screen->getnewGameButton());
        // Seeded after the pause screen and the question are up, so the OK press makes the next
        // draw. The same seed first gives the number to expect, which lies between 1 and 999999.
        srand48(77);
        int expected = static_cast<int>(lrand48() % 999999) + 1;
        srand48(77);
        forgetEvents();
        tap(screen->getokButton());
        // The second OK and the back key arrive before the scene changes and must not click, count
        // or pop anything.
        tap(screen->getokButton());
        world.driver().backKey();
        EXPECT_EQ(sounds(), click);
        EXPECT_EQ(records()->getgameScorePlayCount(), counted ? 4 : 5);
        // Read before the frame, so the old game is given up before the new table is on show.
        EXPECT_EQ(records()->loadLastGame(), "NODATA") << "a kill now offers nothing to continue";
        EXPECT_EQ(world.store().getInt("game_current_play_num", 0), expected);
        EXPECT_FALSE(app().getConfig()->getisGameContinue());
        // The new play screen, made at once, hides the banner too.
        std::vector<std::string> calls = hostCalls();
        EXPECT_FALSE(calls.empty());
        for (const std::string& call : calls) {
            EXPECT_EQ(call, "setAdmobGone");
        }
        EXPECT_FALSE(app().getisAdMobShown());
        EXPECT_FALSE(app().getisNeedShowAdMob());
        frame();
        engine::Scene* now = director().runningScene();
        // The table under the pause screen has to go too, or the new game would run on top of the
        // old one.
        EXPECT_NE(now, table);
        EXPECT_NE(findIn<PWKPlayLayer>(now), nullptr);
        EXPECT_EQ(findIn<PWKGamePauseLayer>(now), nullptr);
    }
}

// A game paused while it was still being dealt saved "NODATA": nothing was played to count,
// as on the main menu and the deal selection.
TEST_F(PauseScreenTest, NewGameOkCountsNothingWithoutASavedGame) {
    for (const char* saved : {"", "NODATA"}) {
        SCOPED_TRACE(*saved ? saved : "never saved");
        world.store().setInt("game_scores_play_count", 4);
        world.store().setString("game_data", *saved ? saved : "0");
        // Marked as not counted, so that the missing game is the sole reason for the count to stay
        // at 4.
        world.store().setBool("game_data_counted", false);
        PWKGamePauseLayer* screen = pause();
        tap(screen->getnewGameButton());
        tap(screen->getokButton());
        EXPECT_EQ(records()->getgameScorePlayCount(), 4);
        frame();
        EXPECT_NE(findIn<PWKPlayLayer>(director().runningScene()), nullptr);
    }
}

TEST_F(PauseScreenTest, SaveAndExitGoesToTheMainMenuKeepingTheStoredGame) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        setMusic(music);
        records()->saveLastGame("the stored table", false);
        int purged = 0;
        director().addPurgeHandler("counted by the test", [&purged] { ++purged; });
        PWKGamePauseLayer* screen = pause();
        // The pause screen has already turned this on; turning it off here lets the check below
        // see the button set it again.
        app().setisNeedShowAdMob(false);
        forgetEvents();
        tap(screen->getsaveExitButton());
        // The menu music starts here, and again as the main menu is made.
        EXPECT_EQ(sounds(), music ? (std::vector<std::string>{"button_click.ogg", "background.ogg",
                                                              "background.ogg"})
                                  : silence);
        // The purge runs once and at the press itself, before the frame that changes the scene.
        EXPECT_EQ(purged, 1);
        EXPECT_TRUE(app().getisNeedShowAdMob());
        frame();
        engine::Scene* now = director().runningScene();
        EXPECT_NE(now, table);
        EXPECT_EQ(findIn<PWKGamePauseLayer>(now), nullptr);
        EXPECT_EQ(findIn<PWKPlayLayer>(now), nullptr);
        EXPECT_NE(findIn<PWKMainLayer>(now), nullptr);
        // Leaving this way does not give the game up: it stays stored and uncounted, so the main
        // menu can offer it again.
        EXPECT_EQ(records()->loadLastGame(), "the stored table");
        EXPECT_FALSE(records()->getisLastGameCounted());
    }
}

} // namespace

/*
 * Follows the help screen through its two views, a demonstration picture and scrolling pages, and
 * through its two ways out. Opened by itself it starts with the pages if the stored is_show_help
 * flag is false; otherwise the demonstration comes first, a touch leads to the pages, and leaving
 * goes to the main menu. Pushed over a first game it shows the demonstration alone, and leaving
 * uncovers that game. Scene changes take effect when a frame runs, so the tests call frame()
 * before they look at the running scene.
 */
#include "tests/game/screens/ScreenFixture.h"

#include "game/play/PWKPlayLayer.h"
#include "game/screens/PWKHelpLayer.h"
#include "game/screens/PWKMainLayer.h"

#include <string>
#include <vector>

namespace {

const std::vector<std::string> click{"button_click.ogg"};

class HelpScreenTest : public ::testing::Test, public ScreenFixture {
protected:
    PWKHelpLayer* help() {
        // ASSERT_NE cannot be used in a function that returns a value, so a null screen is
        // reported here and still returned.
        PWKHelpLayer* screen = show<PWKHelpLayer>(PWKHelpLayer::scene());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // The first game: its table, with the help pushed over it as it appears.
    PWKPlayLayer* firstGame() {
        // Set again at each call, because showing the first game clears the flag.
        world.store().setBool("game_first_play", true);
        PWKPlayLayer* play = show<PWKPlayLayer>(PWKPlayLayer::scene());
        EXPECT_NE(play, nullptr);
        frame();
        return play;
    }
    engine::Size window() { return director().winSize(); }
};

TEST_F(HelpScreenTest, TheFirstShowingOpensOnThePagesWithSkipBottomRight) {
    // False means the pages have not been shown yet; showing them sets the flag to true, as
    // checked below.
    world.store().setBool("is_show_help", false);
    forgetEvents();
    PWKHelpLayer* screen = help();
    EXPECT_EQ(screen->getdemoSprite(), nullptr);
    ASSERT_NE(screen->getscrollLayer(), nullptr);
    ASSERT_NE(screen->getmenuButton(), nullptr);
    engine::Rect button = screen->getmenuButton()->boundingBox();
    EXPECT_GT(button.midX(), window().width / 2);
    // Heights grow upwards from the bottom edge, so a small midY means near the bottom.
    EXPECT_LT(button.midY(), window().height / 4);
    EXPECT_TRUE(world.store().getBool("is_show_help", false));
    // The pages show the banner at the bottom, and so does the opening view after them.
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"setAdmobBottom", "setAdmobBottom"}));
    EXPECT_TRUE(screen->getscrollLayer()->getLockHorizontal());
    EXPECT_FALSE(screen->getscrollLayer()->getShowsHorizontalScrollIndicator());
    EXPECT_TRUE(screen->getscrollLayer()->getShowsVerticalScrollIndicator());
}

TEST_F(HelpScreenTest, LaterTheDemonstrationComesFirstThenThePagesWithBackBottomLeft) {
    forgetEvents();
    PWKHelpLayer* screen = help();
    ASSERT_NE(screen->getdemoSprite(), nullptr);
    EXPECT_EQ(screen->getscrollLayer(), nullptr);
    EXPECT_FALSE(app().getisNeedShowAdMob());
    // The demonstration covers the whole window, so the banner is taken away until the pages
    // appear.
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"setAdmobGone", "setAdmobGone"}));
    engine::Rect demo = screen->getdemoSprite()->boundingBox();
    EXPECT_NEAR(demo.size.width, window().width, 0.01);
    EXPECT_NEAR(demo.size.height, window().height, 0.01);

    world.driver().touchDown({10, 10});
    world.driver().touchUp({10, 10});
    // Checked without a frame in between: the touch itself swaps the demonstration for the pages.
    EXPECT_EQ(screen->getdemoSprite(), nullptr);
    ASSERT_NE(screen->getscrollLayer(), nullptr);
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_TRUE(app().getisNeedShowAdMob());
    engine::Rect button = screen->getmenuButton()->boundingBox();
    EXPECT_LT(button.midX(), window().width / 2);
    EXPECT_LT(button.midY(), window().height / 4);
    // A frame would carry out a scene change, so the same screen afterwards shows that the touch
    // did not also leave the help.
    frame();
    EXPECT_EQ(findIn<PWKHelpLayer>(director().runningScene()), screen);

    forgetEvents();
    // The button and the back key both ask to leave before a frame runs. One click and one
    // background.ogg show that the screen was left once, and hasEnded that the key did not close
    // the program.
    tap(screen->getmenuButton());
    world.driver().backKey();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"button_click.ogg", "background.ogg"}));
    frame();
    EXPECT_NE(findIn<PWKMainLayer>(director().runningScene()), nullptr);
    EXPECT_FALSE(director().hasEnded());
}

TEST_F(HelpScreenTest, ThePagesScrollOnlyUpAndDownAndSpringBack) {
    PWKHelpLayer* screen = help();
    world.driver().touchDown({10, 10});
    world.driver().touchUp({10, 10});
    ScrollLayer* pages = screen->getscrollLayer();
    ASSERT_NE(pages, nullptr);
    engine::Point start = pages->getContentLayer()->position();
    engine::Point finger{window().width / 2, window().height * 0.7f};
    world.driver().touchDown(finger);
    // Each step moves the finger 2 to the right and 1 down, 120 and 60 in all. Although the
    // sideways part is larger, the pages must keep their x and follow the 60 downwards.
    for (int i = 1; i <= 60; ++i) {
        frame();
        world.driver().touchMove({finger.x + i * 2, finger.y - i});
    }
    world.driver().touchUp({finger.x + 120, finger.y - 60});
    EXPECT_FLOAT_EQ(pages->getContentLayer()->position().x, start.x);
    EXPECT_FLOAT_EQ(pages->getContentLayer()->position().y, start.y - 60);
    // The drag went past the end of the pages, and 0.3 seconds are enough for them to return to
    // where they started.
    world.driver().runSeconds(0.3);
    EXPECT_FLOAT_EQ(pages->getContentLayer()->position().y, start.y);
}

// A first launch straight into a deal (`tableau --deal N`) has never shown the pages: the
// demonstration still comes over the game, and the pages wait for the main menu.
TEST_F(HelpScreenTest, TheFirstGameShowsTheDemonstrationAndATouchReturnsToIt) {
    for (bool pagesSeen : {true, false}) {
        SCOPED_TRACE(pagesSeen ? "the pages seen" : "a first launch into a deal");
        world.store().setBool("is_show_help", pagesSeen);
        PWKPlayLayer* play = firstGame();
        // The default is true, so this passes only if false was really written.
        EXPECT_FALSE(world.store().getBool("game_first_play", true));
        EXPECT_TRUE(app().getisPrePlay());
        PWKHelpLayer* screen = findIn<PWKHelpLayer>(director().runningScene());
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->getdemoSprite(), nullptr);
        EXPECT_EQ(screen->getscrollLayer(), nullptr);
        world.driver().touchDown({200, 200});
        world.driver().touchUp({200, 200});
        frame();
        // The same pointer as before: the game was uncovered, not built again.
        EXPECT_EQ(findIn<PWKPlayLayer>(director().runningScene()), play);
        EXPECT_FALSE(app().getisPrePlay());
        // The demonstration leaves the flag as it found it, so after a first launch into a deal it
        // is still false and the pages remain to be shown.
        EXPECT_EQ(world.store().getBool("is_show_help", true), pagesSeen);
        world.driver().runSeconds(1);
        EXPECT_EQ(findIn<PWKPlayLayer>(director().runningScene()), play) << "shown only once";
    }
}

// Replacing the help with the main menu would leave the first game below it, to be saved
// over the real saved game when the program next went to the background.
TEST_F(HelpScreenTest, TheBackKeyOverTheFirstGameAlsoReturnsToIt) {
    PWKPlayLayer* play = firstGame();
    ASSERT_NE(findIn<PWKHelpLayer>(director().runningScene()), nullptr);
    // Two presses before a frame: the first leaves the help, and the second must not remove the
    // game below it.
    world.driver().backKey();
    world.driver().backKey();
    frame();
    EXPECT_EQ(findIn<PWKPlayLayer>(director().runningScene()), play);
    EXPECT_FALSE(app().getisPrePlay());
    EXPECT_FALSE(director().hasEnded());
    // A second pop still waiting would be carried out in this frame.
    frame();
    EXPECT_EQ(findIn<PWKPlayLayer>(director().runningScene()), play) << "one pop only";
}

} // namespace

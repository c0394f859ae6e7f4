/*
 * Brings a screen into some state, resizes the window under it and checks that the same screen
 * object is still there with that state. Each test shows a screen through the fixture, puts it in
 * mid-action and hands resizeThrough a callback with its own checks. resizeThrough applies three
 * sizes in turn and checks placement and background before the callback runs. The window is left
 * at the last size, which later steps of a test rely on.
 */
#include "tests/game/screens/ScreenFixture.h"

#include "game/play/PWKPlayLayer.h"
#include "game/screens/PWKGamePauseLayer.h"
#include "game/screens/PWKGameWinLayer.h"
#include "game/screens/PWKHelpLayer.h"
#include "game/screens/PWKMainLayer.h"
#include "game/screens/PWKSelectGameLayer.h"
#include "game/screens/PWKSettingLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Each screen, caught in the middle of something, is laid out again for a window of another
// size: the same screen, in the same state, with every button inside the new window.
class ScreenResize : public ::testing::Test, public ScreenFixture {
protected:
    // The starting size differs from all the sizes tried later, so even the first resize is a real
    // change.
    ScreenResize() : ScreenFixture({800, 480}) {}

    // Resizes to each size in turn and checks the screen after each.
    void resizeThrough(engine::Node* screen, const std::function<void()>& stillTheSame) {
        // A 4:3 window, a 20:9 one and a small one. The order counts: the window stays at 480x320
        // afterwards, and the pause test's expected scale depends on that.
        for (engine::Size size :
             {engine::Size{1024, 768}, engine::Size{2400, 1080}, engine::Size{480, 320}}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + "x" +
                         std::to_string(static_cast<int>(size.height)));
            director().resize(size);
            frame();
            // A screen that was replaced rather than laid out again would no longer hang in the
            // running scene. The assertion leaves only this helper, so the calling test goes on
            // after a failure.
            ASSERT_EQ(screen->parent(), director().runningScene()) << "the same screen";
            EXPECT_EQ(screen->contentSize(), size);
            expectButtonsInside(*screen, size);
            expectBackgroundFits(*screen, size);
            stillTheSame();
        }
    }
    // The screen's first picture, its background, spans the new window's width or height.
    static void expectBackgroundFits(const engine::Node& screen, engine::Size window) {
        // Only direct children are searched, in their order, and the first sprite counts as the
        // background; a sprite placed before it would be measured instead.
        for (const auto& child : screen.children()) {
            if (dynamic_cast<engine::Sprite*>(child.get())) {
                engine::Size box = child->boundingBox().size;
                // Matching one side is enough, because a picture that keeps its proportions cannot
                // match both sides of every window. The difference may be up to one point, for
                // rounding.
                EXPECT_TRUE(std::abs(box.width - window.width) < 1 ||
                            std::abs(box.height - window.height) < 1)
                    << "background " << box.width << "x" << box.height;
                return;
            }
        }
        ADD_FAILURE() << "a screen without a background";
    }
    static void expectButtonsInside(const engine::Node& node, engine::Size window) {
        for (const auto& child : node.children()) {
            // Skipping a hidden node skips everything under it too, so buttons of a hidden panel
            // may lie anywhere.
            if (!child->isVisible()) {
                continue;
            }
            if (auto* button = dynamic_cast<engine::MenuItemImage*>(child.get())) {
                // Only the centre has to be inside, which is looser than ScreenLayoutTest, where
                // whole buttons must fit.
                engine::Point centre = centreOf(button);
                EXPECT_TRUE(centre.x > 0 && centre.x < window.width && centre.y > 0 &&
                            centre.y < window.height)
                    << "a button at " << centre.x << "," << centre.y;
            }
            expectButtonsInside(*child, window);
        }
    }
};

TEST_F(ScreenResize, TheMainMenuKeepsItsResetQuestion) {
    auto* menu = show<PWKMainLayer>(PWKMainLayer::scene());
    menu->resetPress(nullptr);
    ASSERT_TRUE(menu->getisResetShown());
    resizeThrough(menu, [&] {
        EXPECT_TRUE(menu->getisResetShown());
        EXPECT_NE(menu->getresetLayer(), nullptr);
        EXPECT_FALSE(menu->getnewGameButton()->isEnabled()) << "the menu waits for the answer";
    });
    // Answering after the last resize shows that the question still works and gives the menu its
    // buttons back.
    menu->resetCancelPress(nullptr);
    EXPECT_TRUE(menu->getnewGameButton()->isEnabled());
}

TEST_F(ScreenResize, TheDealSelectionKeepsTheNumberTyped) {
    auto* select = show<PWKSelectGameLayer>(PWKSelectGameLayer::scene());
    // Digits are added on the right: 4 and then 2 make 42. The callback checks both the number and
    // its label, as a label made anew could come up empty while the number is kept.
    select->numberBtnPress(select->getdigitButton(4));
    select->numberBtnPress(select->getdigitButton(2));
    ASSERT_EQ(select->getnumber(), 42);
    resizeThrough(select, [&] {
        EXPECT_EQ(select->getnumber(), 42);
        EXPECT_EQ(select->getnumberLabel()->string(), "42");
    });
}

TEST_F(ScreenResize, TheSettingsKeepTheColourTurnedTo) {
    world.store().setInt("game_current_bg_theme", 2);
    auto* settings = show<PWKSettingLayer>(PWKSettingLayer::scene());
    // The angle and rotation are read after two seconds, once the disc has had time to stop; a
    // disc still turning would differ after the frames that each resize runs.
    world.driver().runSeconds(2);
    int angle = settings->getangle();
    float turn = settings->getdisc()->rotation();
    resizeThrough(settings, [&] {
        EXPECT_EQ(settings->getangle(), angle);
        EXPECT_EQ(settings->gettheme(), 2);
        EXPECT_FLOAT_EQ(settings->getdisc()->rotation(), turn);
    });
}

TEST_F(ScreenResize, ThePauseScreenKeepsItsQuestionAndTheTableUnderIt) {
    records()->setCurGamePlayNum(5);
    app().getConfig()->setisGameContinue(false);
    auto* play = show<PWKPlayLayer>(PWKPlayLayer::scene());
    world.driver().runSeconds(2);
    // Taken before the pause screen covers the table, to be compared once the table is back on
    // top.
    std::string table = play->getRestoreStringLayout();
    // Pushed rather than shown: show replaces the running scene, and the play layer must live on
    // underneath for the checks at the end.
    auto* pause = push<PWKGamePauseLayer>(PWKGamePauseLayer::scene());
    pause->newGamePress(nullptr);
    resizeThrough(pause, [&] {
        EXPECT_TRUE(pause->getisConfirmShown());
        EXPECT_NE(pause->getconfirmLayer(), nullptr);
        EXPECT_FALSE(pause->getresumeButton()->isEnabled());
    });
    // The question has to be closed before resuming, since the resume button is disabled while it
    // is open.
    pause->newGameCancelPress(nullptr);
    pause->resumeGamePress(nullptr);
    frame();
    EXPECT_EQ(play->getRestoreStringLayout(), table);
    // Two thirds, from the height of 480x320, the last size tried.
    EXPECT_FLOAT_EQ(play->getviewScale(), 320.f / 480) << "the covered table took the size too";
}

TEST_F(ScreenResize, TheWinScreenShowsTheSameResultAndRecordsOnce) {
    app().setplayStep(90);
    app().setplayTime(200000);
    auto* win = show<PWKGameWinLayer>(PWKGameWinLayer::scene());
    ASSERT_NE(win->getnewRecordMark(), nullptr) << "the first win is a record";
    // Read after the screen is up, so this win is already counted. A higher number after a resize
    // would mean that laying out recorded the win again.
    int wins = records()->getgameScoreWon();
    resizeThrough(win, [&] {
        EXPECT_NE(win->getnewRecordMark(), nullptr) << "still the record it was";
        EXPECT_EQ(records()->getgameScoreWon(), wins);
    });
}

TEST_F(ScreenResize, TheHelpKeepsItsDemonstrationOrItsPages) {
    auto* help = show<PWKHelpLayer>(PWKHelpLayer::scene());
    ASSERT_NE(help->getdemoSprite(), nullptr);
    resizeThrough(help, [&] {
        ASSERT_NE(help->getdemoSprite(), nullptr);
        EXPECT_EQ(help->getdemoSprite()->boundingBox().size, director().winSize());
    });
    // A tap moves the help from the demonstration to its pages. The window is 480x320 by now, so
    // the point must lie within that size.
    world.driver().touchDown({100, 100});
    world.driver().touchUp({100, 100});
    frame();
    ASSERT_NE(help->getscrollLayer(), nullptr) << "the pages";
    // The second round starts from the pages and makes sure that no resize brings the
    // demonstration back.
    resizeThrough(help, [&] {
        EXPECT_EQ(help->getdemoSprite(), nullptr);
        EXPECT_NE(help->getscrollLayer(), nullptr);
    });
}

} // namespace

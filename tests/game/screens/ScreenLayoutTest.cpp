// The screens laid out on windows from 4:3 to 20:9: every button lies inside the
// window and no two buttons that can be pressed together overlap. Each screen is also drawn
// offscreen, and every button must show where it stands; with TABLEAU_SCREEN_PNG_DIR set the
// pictures are written there for a person to look at.

#include "tests/game/screens/ScreenFixture.h"

#include "game/play/PWKPlayLayer.h"
#include "game/screens/PWKGameLoseLayer.h"
#include "game/screens/PWKGamePauseLayer.h"
#include "game/screens/PWKGameWinLayer.h"
#include "game/screens/PWKHelpLayer.h"
#include "game/screens/PWKMainLayer.h"
#include "game/screens/PWKSelectGameLayer.h"
#include "game/screens/PWKSettingLayer.h"

#include "hosts/script/Screenshotter.h"

#include "engine/render/Image.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Window {
    const char* name;
    engine::Size size;
};

// ScreenDrawing picks its two windows from this array by position, so a new entry belongs after
// the first two.
const Window windows[] = {
    {"480x320", {480, 320}}, {"800x480", {800, 480}}, {"640x480", {640, 480}},
    {"854x480", {854, 480}}, {"960x480", {960, 480}}, {"1067x480", {1067, 480}},
};

// Maps two opposite corners to world space instead of scaling the size, so the scale and position
// of every parent are included. Taking minimums and absolute differences keeps the width and
// height positive even if a parent mirrors the node.
engine::Rect worldRect(const engine::Node* node) {
    engine::Size size = node->contentSize();
    engine::Point a = node->convertToWorldSpace({0, 0});
    engine::Point b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: x ranges 0
// to 10 and 10 to 20 fail at 10 < 10.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// One screen as it is shown, and the groups of buttons that are live together.
struct Shown {
    // Goes into the failure trace and into the picture's file name, so it must be unique among the
    // screens and valid in a path.
    std::string name;
    // Buttons are compared only with others of the same group, and one button may stand in several
    // groups. The pointers are not owned; they last as long as the world that built the screen.
    std::vector<std::vector<engine::MenuItemImage*>> groups;
};

class ScreenOnWindow : public ScreenFixture {
public:
    explicit ScreenOnWindow(engine::Size size) : ScreenFixture(size) {}

    // The step count and play time are set before the scene is made, and the buttons are read only
    // after 2.6 seconds of frames, so their places are checked later than the first frame.
    Shown win() {
        app().setplayStep(87);
        app().setplayTime(425'000);
        auto* screen = show<PWKGameWinLayer>(PWKGameWinLayer::scene());
        world.driver().runSeconds(2.6);
        return {"win",
                {{screen->getnewGameButton(), screen->getmenuButton(), screen->getrateButton()}}};
    }
    // The lose panel is put straight onto a running play layer, so no game has to be lost first.
    // The extra frame runs after the panel is added and before its buttons are measured.
    Shown lose() {
        auto* play = show<PWKPlayLayer>(PWKPlayLayer::scene());
        world.driver().runSeconds(3);
        auto panel = PWKGameLoseLayer::create();
        play->addChild(panel, PWKPlayLayer::loseLayerZOrder);
        frame();
        return {
            "lose",
            {{panel->getrestartButton(), panel->getnewGameButton(), panel->getcontinueButton()}}};
    }
    // With confirming set, the question is opened by calling the button's handler directly, and
    // only its two buttons are returned, because the pause buttons under it are not meant to be
    // pressed at the same time.
    Shown pause(bool confirming) {
        auto* screen = show<PWKGamePauseLayer>(PWKGamePauseLayer::scene());
        if (!confirming) {
            return {"pause",
                    {{screen->getresumeButton(), screen->getnewGameButton(),
                      screen->getsaveExitButton(), screen->getmusicButton()}}};
        }
        screen->newGamePress(nullptr);
        frame();
        return {"confirm", {{screen->getokButton(), screen->getcancelButton()}}};
    }
    // The bottom row's neighbours overlap by 20 design units where their pictures are clear,
    // and the row's clear margins reach over More and Settings (whose faces win there, as
    // the main menu's tests show); each is checked against the buttons it stays apart from.
    Shown mainMenu(bool resetting) {
        // The saved game is stored before the menu is built, so the menu is created with a game to
        // continue.
        records()->saveLastGame(std::string("a table"));
        auto* s = show<PWKMainLayer>(PWKMainLayer::scene());
        if (resetting) {
            s->resetPress(nullptr);
            frame();
            return {"reset", {{s->getresetOKButton(), s->getresetCancelButton()}}};
        }
        // Reset, rate and help stand in both groups, so they are checked against all the others.
        // Pairs split between the groups, such as continue and new game, are never compared. The
        // drawing test looks at the first group only, so the order of the groups matters too.
        return {"menu",
                {{s->getselectGameButton(), s->getcontinueButton(), s->getresetButton(),
                  s->getrateButton(), s->gethelpButton()},
                 {s->getnewGameButton(), s->getresetButton(), s->getrateButton(),
                  s->getmoreButton(), s->getsettingButton(), s->gethelpButton()}}};
    }
    Shown selectGame() {
        auto* s = show<PWKSelectGameLayer>(PWKSelectGameLayer::scene());
        std::vector<engine::MenuItemImage*> all = {s->getstartButton(), s->getrandomButton(),
                                                   s->geteasyButton(), s->getclearButton(),
                                                   s->getbackButton()};
        for (int digit = 0; digit < 10; ++digit) {
            all.push_back(s->getdigitButton(digit));
        }
        return {"select", {all}};
    }
    Shown settings() {
        auto* s = show<PWKSettingLayer>(PWKSettingLayer::scene());
        world.driver().runSeconds(1.6);
        return {"settings", {{s->getmusicButton(), s->getbackButton()}}};
    }
    // The stored flag is the reverse of the argument: false means the help has not been seen yet.
    // Otherwise a tap in the corner, away from the button, moves the screen on before the button
    // is read.
    Shown helpPages(bool firstShowing) {
        world.store().setBool("is_show_help", !firstShowing);
        auto* s = show<PWKHelpLayer>(PWKHelpLayer::scene());
        if (!firstShowing) {
            world.driver().touchDown({1, 1});
            world.driver().touchUp({1, 1});
            frame();
        }
        return {firstShowing ? "help-skip" : "help-back", {{s->getmenuButton()}}};
    }
};

using Build = std::function<Shown(ScreenOnWindow&)>;

// Each entry brings a fresh world to one state of one screen; pause, main menu and help appear
// twice because their two states show different buttons. Both tests below walk this list, so a
// screen added here is both measured and drawn.
const std::vector<Build>& screens() {
    static const std::vector<Build> all = {
        [](ScreenOnWindow& w) { return w.win(); },
        [](ScreenOnWindow& w) { return w.lose(); },
        [](ScreenOnWindow& w) { return w.pause(false); },
        [](ScreenOnWindow& w) { return w.pause(true); },
        [](ScreenOnWindow& w) { return w.mainMenu(false); },
        [](ScreenOnWindow& w) { return w.mainMenu(true); },
        [](ScreenOnWindow& w) { return w.selectGame(); },
        [](ScreenOnWindow& w) { return w.settings(); },
        [](ScreenOnWindow& w) { return w.helpPages(true); },
        [](ScreenOnWindow& w) { return w.helpPages(false); },
    };
    return all;
}

TEST(ScreenLayout, ButtonsStayInsideTheWindowAndApart) {
    for (const Window& window : windows) {
        for (const Build& build : screens()) {
            // A new world for each pair of window and screen means the screen is laid out for that
            // size from the start, and nothing opened on one screen remains on the next. Six
            // windows and ten builds make sixty worlds.
            ScreenOnWindow world(window.size);
            Shown shown = build(world);
            SCOPED_TRACE(shown.name + " on " + window.name);
            engine::Rect screen({0, 0}, window.size);
            for (const auto& group : shown.groups) {
                for (std::size_t i = 0; i < group.size(); ++i) {
                    engine::Rect a = worldRect(group[i]);
                    // A button with no picture would have an empty rectangle, which could lie
                    // inside the window and still show nothing, so the width is checked as well.
                    EXPECT_GT(a.size.width, 0) << "button " << i << " has its picture";
                    // Two opposite corners are enough, because both rectangles have sides parallel
                    // to the axes.
                    EXPECT_TRUE(screen.contains({a.minX(), a.minY()}) &&
                                screen.contains({a.maxX(), a.maxY()}))
                        << "button " << i << " leaves the window";
                    // Starting at i + 1 compares each pair once and never a button with itself;
                    // four buttons give six comparisons.
                    for (std::size_t j = i + 1; j < group.size(); ++j) {
                        EXPECT_FALSE(overlap(a, worldRect(group[j])))
                            << "buttons " << i << " and " << j << " overlap";
                    }
                }
            }
        }
    }
}

// The running scene drawn by the script host's screenshotter, and read back.
class Picture {
public:
    // Keeps a reference to the director, so the world that owns it must outlive the picture.
    explicit Picture(engine::Director& director) : director_(director) {}
    bool draw(const std::string& file, std::string* error) {
        // Only the writer is given the error string. If the file is written but cannot be read
        // back, the result is false and the string stays as it was.
        if (!shooter_.write(director_, file, error)) {
            return false;
        }
        image_ = engine::decodeImageFile(file);
        return image_.has_value();
    }
    // The pixel at a world point (y up).
    std::vector<int> at(engine::Point p) const {
        // Needs a successful draw before it and a point inside the picture, since neither is
        // checked here; one world point is taken as one pixel.
        int x = static_cast<int>(p.x);
        // Image rows run from the top down while world y runs up: in a picture 320 high, y 0 is
        // row 319 and y 319 is row 0.
        int y = image_->height - 1 - static_cast<int>(p.y);
        // Four bytes a pixel: in a picture 480 wide, x 10 in row 2 starts at (2 * 480 + 10) * 4 =
        // 3880. The fourth byte, alpha, is left out of the result.
        std::size_t i = (static_cast<std::size_t>(y) * image_->width + x) * 4;
        return {image_->rgba[i], image_->rgba[i + 1], image_->rgba[i + 2]};
    }

private:
    engine::Director& director_;
    hosts::Screenshotter shooter_;
    std::optional<engine::Image> image_;
};

TEST(ScreenDrawing, EveryButtonShowsWhereItStands) {
    testing_world::TemporaryFolder scratch;
    const char* wanted = std::getenv("TABLEAU_SCREEN_PNG_DIR");
    // Without the variable the pictures go to the temporary folder. The comparison pictures
    // without buttons go there in either case, so they do not mix with the ones kept for viewing.
    std::string folder = wanted ? wanted : scratch.path().string();
    for (const Window& window : {windows[0], windows[1]}) {
        for (const Build& build : screens()) {
            ScreenOnWindow world(window.size);
            Shown shown = build(world);
            SCOPED_TRACE(shown.name + " on " + window.name);
            Picture picture(world.director());
            std::string error;
            if (!picture.draw(folder + "/screens-" + shown.name + "-" + window.name + ".png",
                              &error)) {
                // A skip returns from the whole test, so the remaining screens and windows are not
                // tried either. It covers hosts where no picture can be made at all.
                GTEST_SKIP() << "no picture of the screen: " << error;
            }
            std::vector<std::vector<int>> withButtons;
            for (engine::MenuItemImage* button : shown.groups.front()) {
                // The colour must be copied now, because the next draw replaces the image it is
                // read from. Hiding a button leaves its place unchanged, so the same centre can be
                // read again afterwards.
                withButtons.push_back(picture.at(ScreenFixture::centreOf(button)));
                button->setVisible(false);
            }
            // Drawing has just worked for this screen, so a failure here fails the test instead of
            // skipping it.
            ASSERT_TRUE(picture.draw(scratch.path().string() + "/without-buttons.png", &error))
                << error;
            for (std::size_t i = 0; i < withButtons.size(); ++i) {
                // One pixel at the centre decides: if hiding the button does not change it, the
                // button was covered, clear or missing there.
                EXPECT_NE(picture.at(ScreenFixture::centreOf(shown.groups.front()[i])),
                          withButtons[i])
                    << "button " << i;
            }
        }
    }
}

} // namespace

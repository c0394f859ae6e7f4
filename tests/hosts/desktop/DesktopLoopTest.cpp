#include "hosts/desktop/DesktopLoop.h"

#include "engine/base/LogRecorder.h"
#include "engine/host/Application.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "hosts/desktop/DesktopWindow.h"

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace hosts {
namespace {

// Notes touches, back keys and the application's lifecycle in one list.
std::vector<std::string>* journal = nullptr;

class JournalLayer : public engine::Layer {
public:
    JournalLayer() {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    void touchesBegan(const engine::TouchSet& touches) override {
        std::ostringstream line;
        line << "down " << touches.front()->location.x << ',' << touches.front()->location.y;
        journal->push_back(line.str());
    }
    void touchesCancelled(const engine::TouchSet&) override { journal->push_back("cancelled"); }
    void backKeyPressed() override { journal->push_back("back"); }
};

class JournalApp : public engine::Application {
public:
    std::string windowTitle() const override { return "Tableau - deal 7"; }
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { journal->push_back("background"); }
    void applicationWillEnterForeground() override { journal->push_back("foreground"); }
};

void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

SDL_Event key(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    return event;
}

DesktopWindow* offscreenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    EXPECT_TRUE(DesktopWindow::startVideo(&error)) << error;
    unsetenv("SDL_VIDEODRIVER");
    // Kept to the end of the process: destroying a window of the offscreen driver leaves the
    // GL driver's allocations behind, which the leak checker would report.
    static DesktopWindow* window = DesktopWindow::open({800, 480}, std::nullopt, &error).release();
    EXPECT_TRUE(window) << error;
    return window;
}

SDL_Event leftButtonDown(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// A pixel of the window's last picture, bottom-up as GL counts. The offscreen driver draws
// into a surface that a swap leaves as it is.
std::vector<int> pixel(DesktopWindow& window, int x, int y) {
    window.makeCurrent();
    std::uint8_t rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

// The desktop loop in SDL's offscreen video driver: the events a window would get are
// pushed into SDL's queue, and the loop turns them into the program's touches, keys and
// lifecycle until the window closes. The program is 400 x 300 points in an 800 x 480 window:
// scaled by 1.6 to 640 x 480, with bars of 80 pixels left and right.
TEST(DesktopLoop, TurnsWindowEventsIntoTheProgramsInputAndLifecycle) {
    DesktopWindow* window = offscreenWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(DesktopWindow::showsWindows(DesktopWindow::videoDriver()));

    std::vector<std::string> notes;
    journal = &notes;
    {
        engine::Director director({400, 300});
        JournalApp app;
        auto scene = engine::makeRef<engine::Scene>();
        scene->addChild(engine::makeRef<engine::ColourLayer>(engine::Colour4{255, 0, 0, 255},
                                                             engine::Size{400, 300}));
        scene->addChild(engine::makeRef<JournalLayer>());
        director.runWithScene(scene);

        push(leftButtonDown(100, 80));
        push(key(SDLK_ESCAPE));
        push(key(SDLK_BACKSPACE));
        push(key(SDLK_a));
        push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
        push(windowEvent(SDL_WINDOWEVENT_RESTORED));
        push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        // The window closes during the third frame.
        scene->schedule("close", [&](float) {
            if (director.frameCount() == 2) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                push(quit);
            }
        });

        DesktopLoop(*window, director, app).run();
        EXPECT_EQ(director.frameCount(), 3);
    }
    EXPECT_EQ(pixel(*window, 40, 240), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(pixel(*window, 81, 1), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(pixel(*window, 718, 478), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(pixel(*window, 760, 240), (std::vector<int>{0, 0, 0}));
    journal = nullptr;
    // Closing the window in the foreground sends the program to the background first.
    EXPECT_EQ(notes, (std::vector<std::string>{"down 12.5,250", "back", "back", "cancelled",
                                               "background", "foreground", "background"}));
}

// Ctrl+Q closes the window as its close button does; F11 and Alt+Enter switch full screen;
// the title follows the application's after each frame.
TEST(DesktopLoop, WindowKeysCloseAndSwitchFullScreenAndTheTitleFollowsTheGame) {
    DesktopWindow* window = offscreenWindow();
    ASSERT_TRUE(window);
    std::vector<std::string> notes;
    journal = &notes;
    {
        engine::Director director({400, 300});
        JournalApp app;
        auto scene = engine::makeRef<engine::Scene>();
        scene->addChild(engine::makeRef<JournalLayer>());
        director.runWithScene(scene);
        bool fullAfterF11 = false;
        scene->schedule("keys", [&](float) {
            if (director.frameCount() == 1) {
                push(key(SDLK_F11));
            } else if (director.frameCount() == 2) {
                fullAfterF11 = window->isFullScreen();
                push(key(SDLK_RETURN, KMOD_LALT));
            } else if (director.frameCount() == 3) {
                push(key(SDLK_q, KMOD_LCTRL));
            }
        });
        DesktopLoop(*window, director, app).run();
        EXPECT_EQ(director.frameCount(), 4) << "Ctrl+Q ended the loop";
        EXPECT_TRUE(fullAfterF11);
    }
    journal = nullptr;
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->shownTitle(), "Tableau - deal 7");
    EXPECT_EQ(notes, (std::vector<std::string>{"background"}));
}

// A layer that notes the window sizes it is laid out for.
class SizeLayer : public engine::Layer {
public:
    void windowResized(engine::Size previous) override {
        engine::Layer::windowResized(previous);
        journal->push_back(std::to_string(static_cast<int>(contentSize().width)) + "x" +
                           std::to_string(static_cast<int>(contentSize().height)));
    }
};

// A resized window: the program takes the window's new size in points and lays itself out
// again, and a touch maps one to one, with no bars left over.
TEST(DesktopLoop, AResizedWindowLaysTheProgramOutAgainAtItsNewSize) {
    DesktopWindow* window = offscreenWindow();
    ASSERT_TRUE(window);
    std::vector<std::string> notes;
    journal = &notes;
    {
        engine::Director director(window->windowSize());
        JournalApp app;
        auto scene = engine::makeRef<engine::Scene>();
        scene->addChild(engine::makeRef<SizeLayer>());
        scene->addChild(engine::makeRef<JournalLayer>());
        director.runWithScene(scene);
        SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 600);
        push(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
        scene->schedule("touch then close", [&](float) {
            if (director.frameCount() == 1) {
                push(leftButtonDown(900, 100));
            } else if (director.frameCount() == 2) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                push(quit);
            }
        });
        DesktopLoop(*window, director, app).run();
        EXPECT_EQ(director.winSize(), (engine::Size{1000, 600}));
    }
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 480);
    journal = nullptr;
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front(), "1000x600");
    EXPECT_NE(std::find(notes.begin(), notes.end(), "down 900,500"), notes.end());
}

// Windows the tests open and keep: plain pointers outlive the test's end, so the leak checker
// sees them still reachable.
DesktopWindow* keptWindows[2] = {};

// A window asked for smaller than the game can be drawn in, or larger than any display, opens
// at a size that can be played and seen, and the log says so. Kept, as the others are.
TEST(DesktopWindowSize, TooSmallOrTooLargeOpensASaneWindow) {
    ASSERT_TRUE(offscreenWindow());
    struct Case {
        engine::Size asked;
        const char* said;
    };
    int opening = 0;
    for (const Case& c : {Case{{1, 1}, "smaller than the game"},
                          Case{{100000, 100000}, "larger than any display"}}) {
        engine::LogRecorder log;
        std::string error;
        DesktopWindow* opened = DesktopWindow::open(c.asked, std::nullopt, &error).release();
        ASSERT_TRUE(opened) << error;
        keptWindows[opening++] = opened;
        engine::Size size = opened->windowSize();
        EXPECT_GE(size.width, DesktopWindow::kMinimumWidth);
        EXPECT_GE(size.height, DesktopWindow::kMinimumHeight);
        EXPECT_LT(size.width, c.asked.width + 1000) << "no larger than asked, or a display";
        EXPECT_LE(size.width, 16384);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, c.said));
    }
}

} // namespace
} // namespace hosts

#include "hosts/desktop/DesktopLoop.h"

#include "engine/host/Application.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hosts/desktop/DesktopWindow.h"

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace hosts {
namespace {

class QuietApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Kept to the end of the process, as the offscreen driver's windows must be.
DesktopWindow& offscreenWindow() {
    static DesktopWindow* window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        EXPECT_TRUE(DesktopWindow::startVideo(&error)) << error;
        unsetenv("SDL_VIDEODRIVER");
        DesktopWindow* opened = DesktopWindow::open({400, 300}, std::nullopt, &error).release();
        EXPECT_TRUE(opened) << error;
        return opened;
    }();
    return *window;
}

std::vector<int> centrePixel(DesktopWindow& window) {
    window.makeCurrent();
    engine::Size size = window.drawableSize();
    std::uint8_t rgba[4] = {};
    glReadPixels(static_cast<int>(size.width / 2), static_cast<int>(size.height / 2), 1, 1, GL_RGBA,
                 GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

// A still red scene: the first frame draws it; during the second, green is painted straight
// into the window behind the loop's back; the window closes in the fourth. What the window
// shows at the end tells whether the loop drew after the second frame. `event`, when given,
// is queued with the green paint.
std::vector<int> lastPicture(std::optional<Uint8> event) {
    DesktopWindow& window = offscreenWindow();
    engine::Director director({400, 300});
    QuietApp app;
    auto scene = engine::makeRef<engine::Scene>();
    scene->addChild(engine::makeRef<engine::ColourLayer>(engine::Colour4{255, 0, 0, 255},
                                                         engine::Size{400, 300}));
    scene->schedule("paint", [&](float) {
        if (director.frameCount() == 1) {
            window.makeCurrent();
            glClearColor(0, 1, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            if (event) {
                SDL_Event e{};
                e.type = SDL_WINDOWEVENT;
                e.window.event = *event;
                SDL_PushEvent(&e);
            }
        }
        if (director.frameCount() == 3) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    director.runWithScene(scene);
    DesktopLoop(window, director, app).run();
    EXPECT_EQ(director.frameCount(), 4);
    return centrePixel(window);
}

TEST(DesktopRedraw, FramesWithNothingNewLeaveTheWindowAlone) {
    EXPECT_EQ(lastPicture(std::nullopt), (std::vector<int>{0, 255, 0}));
}

TEST(DesktopRedraw, ExposedOrResizedWindowsArePaintedAgain) {
    for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        SCOPED_TRACE(static_cast<int>(event));
        EXPECT_EQ(lastPicture(event), (std::vector<int>{255, 0, 0}));
    }
}

} // namespace
} // namespace hosts

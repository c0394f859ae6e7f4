// CPU of the desktop host's loop (SDL's offscreen video driver, software GL) over 10 s at
// 800 x 480: the play screen of deal 1 at rest (from 3 s after the deal began, so that the
// strip's slide away comes in the 10 s; and once it has slid, when only the clock changes) and
// while a card is dragged round and round by the mouse, and the main menu at rest. Reported as
// percent of one core (process user + system time over wall time). Targets: the table at rest
// under 0.5 %, a drag under 30 %.
// SDL_VIDEODRIVER=x11 with an X display (Xvfb) measures an X11 window drawn through GLX instead;
// the X server's own work is then in another process and not counted.
#include "game/app/GameApp.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"
#include "game/screens/PWKMainLayer.h"

#include "engine/audio/SilentAudio.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "hosts/desktop/DesktopLoop.h"
#include "hosts/desktop/DesktopWindow.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace engine;

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// Runs the loop until `seconds` of real time have passed; `each`, if given, is called every
// frame. Without it the end is a timer of its own, so that the loop may rest as it would.
void runFor(hosts::DesktopWindow& window, Director& director, Application& app, double seconds,
            const std::function<void(double)>& each = {}) {
    auto start = std::chrono::steady_clock::now();
    auto quit = [] {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    };
    if (each) {
        director.runningScene()->schedule("bench", [&, start](float) {
            double t =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            each(t);
            if (t >= seconds) {
                quit();
            }
        });
    } else {
        director.runningScene()->schedule(
            "bench", [&](float) { quit(); }, static_cast<float>(seconds));
    }
    hosts::DesktopLoop(window, director, app).run();
    director.runningScene()->unschedule("bench");
}

enum class Scene { PlayAtRest, PlaySettled, PlayDragging, MainMenu };

void desktopCpu(benchmark::State& state, Scene shown) {
    const bool dragging = shown == Scene::PlayDragging;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    if (!hosts::DesktopWindow::startVideo(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    static hosts::DesktopWindow* window =
        hosts::DesktopWindow::open({800, 480}, std::nullopt, &error).release();
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tableau-bench-XXXXXX").string();
    std::filesystem::path folder = mkdtemp(pattern.data());
    FileUtils::setResourceDirectory(TABLEAU_RESOURCE_DIR);
    auto store = SettingsStore::open(folder / "settings.db");
    SettingsStore::install(store.get());
    SilentAudio audio;
    AudioEngine::install(&audio);
    double percent = 0;
    {
        Director director({800, 480});
        GameApp app;
        app.applicationDidFinishLaunching();
        PWKResourceManager::defaultResourceManager()->setisFirstPlay(false);
        PWKResourceManager::defaultResourceManager()->setisShowHelp(true);
        PWKResourceManager::defaultResourceManager()->setCurGamePlayNum(1);
        app.getConfig()->setisGameContinue(false);
        director.replaceScene(shown == Scene::MainMenu ? PWKMainLayer::scene()
                                                       : PWKPlayLayer::scene());
        director.mainLoop(1.0 / 60);
        // The deal, then the table at rest or a card in the hand.
        runFor(*window, director, app, shown == Scene::PlaySettled ? 15 : 3);
        Point card{400, 240};
        for (const auto& child : director.runningScene()->children()) {
            if (auto* play = dynamic_cast<PWKPlayLayer*>(child.get())) {
                card = play->getbuildRegionList()[0]->getcardList()->last()->getposition();
            }
        }
        const int x = static_cast<int>(card.x);
        const int y = 480 - static_cast<int>(card.y);
        if (dragging) {
            push(SDL_MOUSEBUTTONDOWN, x, y);
        }
        for (auto _ : state) {
            double before = processCpuSeconds();
            auto start = std::chrono::steady_clock::now();
            auto drag = [&](double t) {
                push(SDL_MOUSEMOTION, x + static_cast<int>(40 * std::cos(t * 3)),
                     y - 60 + static_cast<int>(40 * std::sin(t * 3)));
            };
            runFor(*window, director, app, 10,
                   dragging ? std::function<void(double)>(drag) : nullptr);
            double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            percent = 100 * (processCpuSeconds() - before) / wall;
        }
        director.end();
        director.mainLoop(0);
        // The font cache outlives the texture cache's reset: the next benchmark loads afresh.
        director.purgeCachedData();
    }
    PWKResourceManager::resetDefaultResourceManager();
    TextureCache::resetShared();
    AudioEngine::install(nullptr);
    SettingsStore::install(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    state.counters["cpu_percent_of_a_core"] = percent;
}

void BM_DesktopPlayScreenAtRest10s(benchmark::State& state) {
    desktopCpu(state, Scene::PlayAtRest);
}
void BM_DesktopPlayScreenSettled10s(benchmark::State& state) {
    desktopCpu(state, Scene::PlaySettled);
}
void BM_DesktopPlayScreenDragging10s(benchmark::State& state) {
    desktopCpu(state, Scene::PlayDragging);
}
void BM_DesktopMainMenuAtRest10s(benchmark::State& state) {
    desktopCpu(state, Scene::MainMenu);
}

} // namespace

BENCHMARK(BM_DesktopPlayScreenAtRest10s)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_DesktopPlayScreenSettled10s)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_DesktopPlayScreenDragging10s)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_DesktopMainMenuAtRest10s)->Unit(benchmark::kSecond)->Iterations(1);

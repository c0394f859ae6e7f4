// The play screen of deal 1 at 800 x 480 on the generated pack, drawn offscreen:
//   draw calls of one frame at rest, during a drag and while the won table is collected
//   (target: at most 10);
//   the busiest frame of a deal and a drag, tick and render (GL finished), in milliseconds.
// The won table gives way to the win screen in the frame after the last card lands, so the
// win is measured on that screen.
#include "bench/WholeFrame.h"
#include "game/app/GameApp.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"

#include "engine/audio/SilentAudio.h"
#include "engine/files/FileUtils.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/GlCanvas.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "hosts/offscreen/OffscreenContext.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>
#include <string>

namespace {

using namespace engine;

// The game launched on a play screen, with a settings store in a folder of its own.
class PlayWorld {
public:
    PlayWorld() : driver_({800, 480}) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tableau-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        FileUtils::setResourceDirectory(TABLEAU_RESOURCE_DIR);
        store_ = SettingsStore::open(folder_ / "settings.db");
        SettingsStore::install(store_.get());
        AudioEngine::install(&audio_);
        app_ = std::make_unique<GameApp>();
        app_->applicationDidFinishLaunching();
        PWKResourceManager::defaultResourceManager()->setisFirstPlay(false);
        PWKResourceManager::defaultResourceManager()->setCurGamePlayNum(1);
        app_->getConfig()->setisGameContinue(false);
        driver_.director().replaceScene(PWKPlayLayer::scene());
        driver_.runFrames(1);
    }
    ~PlayWorld() {
        driver_.director().end();
        driver_.runFrames(1);
        // The font cache outlives the texture cache's reset: the next benchmark loads afresh.
        driver_.director().purgeCachedData();
        app_.reset();
        PWKResourceManager::resetDefaultResourceManager();
        TextureCache::resetShared();
        AudioEngine::install(nullptr);
        SettingsStore::install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    HeadlessDriver& driver() { return driver_; }
    PWKPlayLayer* play() {
        Scene* scene = driver_.director().runningScene();
        for (const auto& child : scene ? scene->children() : std::vector<RefPtr<Node>>{}) {
            if (auto* layer = dynamic_cast<PWKPlayLayer*>(child.get())) {
                return layer;
            }
        }
        return nullptr;
    }

private:
    std::filesystem::path folder_;
    HeadlessDriver driver_;
    std::unique_ptr<SettingsStore> store_;
    SilentAudio audio_;
    std::unique_ptr<GameApp> app_;
};

double renderMs(GlCanvas& canvas, Director& director) {
    auto start = std::chrono::steady_clock::now();
    drawWholeFrame(canvas, director, 1);
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_PlayScreenFrames(benchmark::State& state) {
    std::string error;
    auto context = hosts::OffscreenContext::create(800, 480, &error);
    if (!context) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    PlayWorld world;
    GlCanvas canvas;
    HeadlessDriver& driver = world.driver();
    Director& director = driver.director();
    double busiest = 0;
    bool timing = true;
    // One frame ticked and drawn, as a host does it; the slowest one is kept, after the first
    // ten (which upload the textures).
    auto frame = [&] {
        auto start = std::chrono::steady_clock::now();
        driver.runFrames(1);
        double tick =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        const double total = tick + renderMs(canvas, director);
        if (timing && director.frameCount() > 10) {
            busiest = std::max(busiest, total);
        }
    };
    for (int i = 0; i < 240; ++i) {
        frame();
    }
    PWKPlayLayer* play = world.play();
    if (!play) {
        state.SkipWithError("no play screen");
        return;
    }
    renderMs(canvas, director);
    const int atRest = canvas.drawCalls();

    PokerCard* card = play->getbuildRegionList()[0]->getcardList()->last();
    Point from = card->getposition();
    driver.touchDown(from);
    frame();
    for (int i = 1; i <= 10; ++i) {
        driver.touchMove(from + Point{0, 8.0f * static_cast<float>(i)});
        frame();
    }
    const int dragging = canvas.drawCalls();
    driver.touchUp(from + Point{0, 80});
    for (int i = 0; i < 60; ++i) {
        frame();
    }

    // The busiest frame is one of the deal and the drag; the win screen decodes its pictures.
    timing = false;
    // Every card but the king of hearts on its foundation, the king alone in the first
    // column; it is dragged home and the table is collected, then the win screen comes.
    std::vector<std::string> texts(16);
    for (const auto& c : *play->getpokerCardList()) {
        const bool kingOfHearts = c->getcardSuit() == SuitHeart && c->getcardValue() == 13;
        const std::size_t region =
            kingOfHearts ? 0 : 12 + static_cast<std::size_t>(c->getcardSuit());
        c->setisShow(true);
        texts[region].push_back(' ');
        texts[region] += c->toString();
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string joined;
        std::vector<std::pair<int, std::string>> cards;
        std::istringstream in(texts[i]);
        for (std::string text; in >> text;) {
            cards.emplace_back(std::stoi(text.substr(text.find('_') + 1)), text);
        }
        std::sort(cards.begin(), cards.end());
        for (const auto& [value, text] : cards) {
            joined += (joined.empty() ? "" : ",") + text;
        }
        play->allRegions()[i]->load(play->getpokerCardList(), joined.empty() ? "@" : joined);
    }
    play->setRestorePoint();
    for (int i = 0; i < 60; ++i) {
        frame();
    }
    PokerCard* king = play->getbuildRegionList()[0]->getcardList()->last();
    Point to = play->regionById(RegionStack1)->getbasePosition();
    from = king->getposition();
    driver.touchDown(from);
    frame();
    for (int i = 1; i <= 8; ++i) {
        driver.touchMove(from + (to - from) * (static_cast<float>(i) / 8));
        frame();
    }
    driver.touchUp(to);
    int winning = 0;
    int frames = 0;
    for (; frames < 600 && world.play(); ++frames) {
        frame();
        winning = std::max(winning, canvas.drawCalls());
    }
    for (int i = 0; i < 120; ++i) {
        frame();
    }
    const int winScreen = canvas.drawCalls();

    for (auto _ : state) {
        drawWholeFrame(canvas, director, 1);
        glFinish();
    }
    state.counters["draw_calls_at_rest"] = atRest;
    state.counters["draw_calls_dragging"] = dragging;
    state.counters["draw_calls_winning_most"] = winning;
    state.counters["winning_frames"] = frames;
    state.counters["draw_calls_win_screen"] = winScreen;
    state.counters["busiest_frame_ms"] = busiest;
    state.SetLabel("time is one render of the table at rest");
}

} // namespace

BENCHMARK(BM_PlayScreenFrames)->Unit(benchmark::kMillisecond)->Iterations(200);

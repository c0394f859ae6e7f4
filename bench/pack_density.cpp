// The resource packs' costs: the texture memory of a dealt table (the cache's decoded pixels,
// as much again on the GPU), one frame of a dealt table at 3200 x 1440 with the densest pack
// (tick and render, offscreen GL) beside the 1x pack's, and a window resized under a dealt
// table between 2400 x 1080 and 1280 x 720, which switches between the 2.25x and 1.5x packs (the
// cache dropped, the table laid out again with the other pack's pictures, one frame drawn).
#include "bench/WholeFrame.h"
#include "engine/files/TemporaryDirectory.h"
#include "engine/render/GlCanvas.h"
#include "engine/render/TextureCache.h"
#include "game/app/DealStart.h"
#include "game/app/GameApp.h"
#include "game/app/HostBridge.h"
#include "game/resources/StoreKeys.h"
#include "hosts/common/PictureDensity.h"
#include "hosts/offscreen/OffscreenContext.h"
#include "hosts/script/ScriptSession.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

constexpr int kDeal = 5;

// The game headless at a window size, on the pack of that size unless another is forced for
// the table, deal 5 dealt and resting; only the table's pictures left in the cache.
class DealtTable {
public:
    DealtTable(engine::Size window, std::optional<float> packScale)
        : session_({window, TABLEAU_RESOURCE_DIR, dir_.path()},
                   {[] { return std::make_unique<GameApp>(); }, hostClassPath()}) {
        session_.store().setBool(std::string(storeKeys::isShowHelp), true);
        session_.store().setBool(std::string(storeKeys::firstPlay), false);
        session_.driver().runFrames(70);
        if (packScale) {
            engine::TextureCache::shared().setPackScale(*packScale);
        }
        deal();
    }
    void deal() {
        startNewDeal(kDeal);
        session_.driver().runFrames(90);
        session_.director().purgeCachedData();
    }
    hosts::ScriptSession& session() { return session_; }

private:
    engine::TemporaryDirectory dir_;
    hosts::ScriptSession session_;
};

std::unique_ptr<hosts::OffscreenContext> context(benchmark::State& state, engine::Size size) {
    std::string error;
    auto made = hosts::OffscreenContext::create(static_cast<int>(size.width),
                                                static_cast<int>(size.height), &error);
    if (!made) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
    }
    return made;
}

void BM_DealtTableTextureMemory(benchmark::State& state) {
    const engine::Size window{static_cast<float>(state.range(0)),
                              static_cast<float>(state.range(1))};
    DealtTable table(window, std::nullopt);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::TextureCache::shared().decodedBytes());
    }
    state.counters["pack_density"] = engine::TextureCache::shared().pack().density;
    state.counters["decoded_MB"] =
        static_cast<double>(engine::TextureCache::shared().decodedBytes()) / (1024.0 * 1024.0);
}

// The argument: the pack's density in hundredths; the 1x pack's frame is there to tell the
// cost of denser pictures from the cost of filling the framebuffer.
void BM_TableFrame3200x1440(benchmark::State& state) {
    const engine::Size window{3200, 1440};
    auto gl = context(state, window);
    if (!gl) {
        return;
    }
    DealtTable table(window, static_cast<float>(state.range(0)) / 100);
    engine::GlCanvas canvas;
    for (auto _ : state) {
        table.session().driver().runFrames(1);
        drawWholeFrame(canvas, table.session().director(), 1);
        glFinish();
    }
    state.counters["pack_density"] = engine::TextureCache::shared().pack().density;
    state.counters["decoded_MB"] =
        static_cast<double>(engine::TextureCache::shared().decodedBytes()) / (1024.0 * 1024.0);
}

void BM_ResizeSwitchingPacksUnderADealtTable(benchmark::State& state) {
    const engine::Size window{2400, 1080};
    auto gl = context(state, window);
    if (!gl) {
        return;
    }
    DealtTable table(window, std::nullopt);
    engine::GlCanvas canvas;
    bool large = true;
    for (auto _ : state) {
        large = !large;
        engine::Size size = large ? window : engine::Size{1280, 720};
        hosts::resizeWindow(table.session().director(), size, size);
        table.session().driver().runFrames(1);
        drawWholeFrame(canvas, table.session().director(), 1);
        glFinish();
    }
    state.counters["pack_density"] = engine::TextureCache::shared().pack().density;
}

BENCHMARK(BM_DealtTableTextureMemory)
    ->Args({800, 480})
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Args({3200, 1440})
    ->Args({3840, 2160})
    ->Iterations(1);
BENCHMARK(BM_TableFrame3200x1440)->Arg(400)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeSwitchingPacksUnderADealtTable)->Unit(benchmark::kMillisecond);

} // namespace

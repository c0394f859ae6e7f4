// One frame of 150 sprites that share 3 textures, drawn offscreen at 800 x 480.
// Reports milliseconds per frame (GL finished each frame) and draw calls per frame.
#include "bench/WholeFrame.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/GlCanvas.h"
#include "hosts/offscreen/OffscreenContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kSprites = 150;
constexpr int kTextures = 3;

RefPtr<Texture> picture(int w, int h, std::uint8_t shade) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, shade);
    for (std::size_t i = 3; i < px.size(); i += 4) {
        px[i] = 255;
    }
    return makeRef<Texture>(w, h, std::move(px));
}

// Sprites in the order of the scene tree: grouped by texture, as a screen's tree holds them
// (backgrounds, then cards, then buttons), or interleaved, the worst order for batching.
RefPtr<Scene> sceneOfSprites(bool grouped) {
    std::vector<RefPtr<Texture>> textures;
    for (int t = 0; t < kTextures; ++t) {
        textures.push_back(picture(70, 96, static_cast<std::uint8_t>(60 + 60 * t)));
    }
    auto scene = makeRef<Scene>();
    for (int i = 0; i < kSprites; ++i) {
        int t = grouped ? i * kTextures / kSprites : i % kTextures;
        auto sprite = makeRef<Sprite>(textures[t]);
        sprite->setPosition(static_cast<float>(40 + (i * 37) % 720),
                            static_cast<float>(50 + (i * 53) % 380));
        sprite->setRotation(static_cast<float>(i % 7) - 3);
        scene->addChild(sprite);
    }
    return scene;
}

void drawFrames(benchmark::State& state, bool grouped) {
    std::string error;
    auto context = hosts::OffscreenContext::create(800, 480, &error);
    if (!context) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    HeadlessDriver driver({800, 480});
    driver.director().runWithScene(sceneOfSprites(grouped));
    driver.runFrames(1);
    GlCanvas canvas;
    for (auto _ : state) {
        drawWholeFrame(canvas, driver.director(), 1);
        glFinish();
    }
    state.counters["draw_calls_per_frame"] = canvas.drawCalls();
}

void BM_RenderFrame150Sprites3Textures(benchmark::State& state) {
    drawFrames(state, true);
}
void BM_RenderFrame150SpritesInterleaved(benchmark::State& state) {
    drawFrames(state, false);
}

BENCHMARK(BM_RenderFrame150Sprites3Textures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame150SpritesInterleaved)->Unit(benchmark::kMillisecond);

} // namespace

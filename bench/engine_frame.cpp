// One frame of actions and timers for a scene of 300 nodes, each running a move and a scale in
// a sequence, repeated forever, with one every-frame timer on the scene. Target: < 50 us.
#include "engine/actions/Actions.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EngineFrame300Nodes(benchmark::State& state) {
    using namespace engine;
    HeadlessDriver driver({480, 320});
    RefPtr<Scene> scene = makeRef<Scene>();
    int ticks = 0;
    scene->schedule(
        "tick", [&ticks](float) { ++ticks; }, 1.0f / 60);
    for (int i = 0; i < 300; ++i) {
        RefPtr<Node> node = makeRef<Node>();
        node->setPosition(static_cast<float>(i), 0);
        node->runAction(repeatForever(sequence({moveBy(0.5f, {10, 10}), scaleTo(0.5f, 1.5f),
                                                moveBy(0.5f, {-10, -10}), scaleTo(0.5f, 1.0f)})));
        scene->addChild(node);
    }
    driver.director().runWithScene(scene);
    for (auto _ : state) {
        driver.runFrames(1);
    }
    benchmark::DoNotOptimize(ticks);
    state.SetLabel("time is per frame");
}

} // namespace

BENCHMARK(BM_EngineFrame300Nodes)->Unit(benchmark::kMicrosecond);

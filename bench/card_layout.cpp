// VerticalRegion::layout runs for every column on every frame, so it must stay cheap: a
// nineteen-card column that has to be squeezed, and a seven-card column that fits.
#include "game/cards/PWKBuildRegion.h"

#include "engine/headless/HeadlessDriver.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Column {
    explicit Column(int cards) {
        for (int i = 0; i < cards; ++i) {
            auto card = engine::makeRef<PokerCard>(nullptr, engine::Point{240, 400});
            card->setcardSuit(i % 4);
            card->setcardValue(13 - i % 13);
            card->setiIndex(i);
            card->setisShow(true);
            column.getcardList()->add(card.get());
        }
    }
    // The gaps the play screen presets, so that every layout starts from full gaps.
    void preset() {
        column.setnotShowSpace(3.2f);
        column.setdescendingShowSpace(32);
    }

    engine::HeadlessDriver driver{{480, 320}};
    PWKBuildRegion column{nullptr, 1, 10, 52, 52, 264, 300, 0};
};

void BM_LayoutSqueezedNineteenCards(benchmark::State& state) {
    Column nineteen(19);
    for (auto _ : state) {
        nineteen.preset();
        nineteen.column.layout();
        benchmark::DoNotOptimize(nineteen.column.getdescendingShowSpace());
    }
}
BENCHMARK(BM_LayoutSqueezedNineteenCards)->Unit(benchmark::kMicrosecond);

void BM_LayoutFittingSevenCards(benchmark::State& state) {
    Column seven(7);
    for (auto _ : state) {
        seven.preset();
        seven.column.layout();
        benchmark::DoNotOptimize(seven.column.getdescendingShowSpace());
    }
}
BENCHMARK(BM_LayoutFittingSevenCards)->Unit(benchmark::kMicrosecond);

// The steady state on the table: the column laid out again from its previous gaps.
void BM_LayoutSettledNineteenCards(benchmark::State& state) {
    Column nineteen(19);
    nineteen.preset();
    nineteen.column.layout();
    for (auto _ : state) {
        nineteen.column.layout();
        benchmark::DoNotOptimize(nineteen.column.getdescendingShowSpace());
    }
}
BENCHMARK(BM_LayoutSettledNineteenCards)->Unit(benchmark::kMicrosecond);

} // namespace

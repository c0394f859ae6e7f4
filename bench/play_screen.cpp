// The play screen's costs: one tick on a busy table, the table as text, undo through 300
// snapshots, saving a 500-move game to the store, and the draw calls of one frame at rest and
// during a drag (800 x 480, offscreen GL).
#include "bench/WholeFrame.h"
#include "engine/files/TemporaryDirectory.h"
#include "engine/render/GlCanvas.h"
#include "game/app/DealStart.h"
#include "game/app/GameApp.h"
#include "game/app/HostBridge.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/StoreKeys.h"
#include "hosts/offscreen/OffscreenContext.h"
#include "hosts/script/ScriptSession.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kDeal = 5;
constexpr int kSnapshots = 300;
constexpr int kSavedMoves = 500;
constexpr float kFrame = 1.0f / 60;

// The game running headless on deal 5, the deal finished.
class PlayTable {
public:
    explicit PlayTable(engine::Size window = {800, 480})
        : session_({window, TABLEAU_RESOURCE_DIR, dir_.path()},
                   {[] { return std::make_unique<GameApp>(); }, hostClassPath()}) {
        // A returning player: no help over the menu or the table.
        session_.store().setBool(std::string(storeKeys::isShowHelp), true);
        session_.store().setBool(std::string(storeKeys::firstPlay), false);
        session_.driver().runFrames(70);
        startNewDeal(kDeal);
        session_.driver().runFrames(90);
    }

    PWKPlayLayer& layer() const {
        for (const auto& child : session_.director().runningScene()->children()) {
            if (auto* play = dynamic_cast<PWKPlayLayer*>(child.get())) {
                return *play;
            }
        }
        std::abort();
    }
    hosts::ScriptSession& session() { return session_; }

    // Four columns of thirteen cards, squeezed to fit, the foot run of the first column picked
    // up, and kSnapshots snapshots in the history.
    void makeBusy() {
        PWKPlayLayer& play = layer();
        std::vector<PokerCard*> cards;
        for (const auto& card : *play.getpokerCardList()) {
            cards.push_back(card.get());
        }
        for (DrawableRegion* region : play.allRegions()) {
            region->getcardList()->removeAll();
        }
        for (std::size_t i = 0; i < cards.size(); ++i) {
            play.getbuildRegionList()[i % 4]->addCard(cards[i]);
        }
        CardList* foot = play.getbuildRegionList()[0]->getcardList();
        for (std::size_t i = foot->count() - 3; i < foot->count(); ++i) {
            play.getmovingCardGroup()->getcardList()->add(foot->at(i));
        }
        play.reLayoutCards();
        for (int i = 0; i < kSnapshots; ++i) {
            play.setRestorePoint();
        }
    }

private:
    engine::TemporaryDirectory dir_;
    mutable hosts::ScriptSession session_;
};

void BM_PlayTickBusyTable(benchmark::State& state) {
    PlayTable table;
    table.makeBusy();
    PWKPlayLayer& play = table.layer();
    for (auto _ : state) {
        play.tick(kFrame);
    }
}

void BM_PlayGetRestoreString(benchmark::State& state) {
    PlayTable table;
    table.makeBusy();
    const PWKPlayLayer& play = table.layer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(play.getRestoreString());
    }
}

// The worst walk back: kSnapshots - 1 snapshots of the table as it is above the one before a
// move, which is restored.
void BM_PlayRestoreLastPoint300Snapshots(benchmark::State& state) {
    PlayTable table;
    PWKPlayLayer& play = table.layer();
    PWKBuildRegion* from = play.getbuildRegionList()[0].get();
    PWKTransRegion* cell = play.gettransRegionList()[0].get();
    for (auto _ : state) {
        state.PauseTiming();
        play.getoperationController()->removeAll();
        play.setRestorePoint();
        play.setRestorePoint();
        PokerCard* card = from->getcardList()->last();
        from->removeCard(card);
        cell->addCard(card);
        for (int i = 0; i < kSnapshots - 2; ++i) {
            play.setRestorePoint();
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(play.restoreLastPoint());
    }
}

// A game 500 moves on: as many snapshots, written to the store and flushed.
void BM_PlaySave500MoveGame(benchmark::State& state) {
    PlayTable table;
    PWKPlayLayer& play = table.layer();
    for (int i = 0; i < kSavedMoves; ++i) {
        GameApp::shared()->setplayStep(i + 1);
        play.setRestorePoint();
    }
    PWKOperationController* history = play.getoperationController();
    int step = kSavedMoves;
    for (auto _ : state) {
        // A new last move every time, so that every save writes a text the store lacks.
        state.PauseTiming();
        history->removeOperation(history->currentOperation());
        GameApp::shared()->setplayStep(++step);
        play.setRestorePoint();
        state.ResumeTiming();
        play.saveCurrentGame();
    }
    state.counters["saved_bytes"] = static_cast<double>(play.getCurrentStateString().size());
}

void drawPlayFrames(benchmark::State& state, bool dragging) {
    std::string error;
    auto context = hosts::OffscreenContext::create(800, 480, &error);
    if (!context) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    PlayTable table;
    if (dragging) {
        // The ten of diamonds, foot of column 4, half-way to the right.
        const PokerCard* card = table.layer().getbuildRegionList()[3]->getcardList()->last();
        engine::Point at = table.layer().convertToWorldSpace(card->getposition());
        table.session().driver().touchDown(at);
        table.session().driver().touchMove({at.x + 60, at.y + 40});
        table.session().driver().runFrames(1);
    }
    engine::GlCanvas canvas;
    for (auto _ : state) {
        drawWholeFrame(canvas, table.session().director(), 1);
        glFinish();
    }
    state.counters["draw_calls_per_frame"] = canvas.drawCalls();
    state.counters["cards_picked_up"] =
        static_cast<double>(table.layer().getmovingCardGroup()->getcardList()->count());
}

void BM_PlayFrameAtRest(benchmark::State& state) {
    drawPlayFrames(state, false);
}
void BM_PlayFrameDuringDrag(benchmark::State& state) {
    drawPlayFrames(state, true);
}

BENCHMARK(BM_PlayTickBusyTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayGetRestoreString)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayRestoreLastPoint300Snapshots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaySave500MoveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayFrameAtRest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayFrameDuringDrag)->Unit(benchmark::kMillisecond);

} // namespace

// Partial frames against whole ones: deal 5 at 800x480 is dealt, a card dragged about and put
// back, and the deal won from the solver's moves typed as keys, while one canvas draws every
// marked frame only where it changed into a chain of one, two or three pictures taken in turn,
// as a window's buffers are (one: a kept picture or a preserved swap; more: buffers of a known
// age). A frame that changed nothing is not swapped. Every few frames another canvas draws the
// same frame whole, and it must agree pixel for pixel with the picture last swapped in.
#include "hosts/desktop/SdlKeyInput.h"
#include "hosts/desktop/SdlTouchInput.h"
#include "hosts/offscreen/OffscreenContext.h"
#include "tests/hosts/desktop/KeptPicture.h"
#include "tests/game/play/PlayTable.h"

#include "engine/render/GlCanvas.h"
#include "game/screens/PWKGameWinLayer.h"
#include "tools/solver/Solver.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hosts {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
// Whole frames are drawn and compared on every this many frames; the partial ones on all.
constexpr int kCompareEvery = 10;

std::vector<std::uint8_t> readBound() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

class PartialFrames : public PlayTable, public ::testing::WithParamInterface<int> {
protected:
    PartialFrames() : PlayTable({kWidth, kHeight}) {}

    void SetUp() override {
        std::string error;
        whole_ = OffscreenContext::create(kWidth, kHeight, &error);
        if (!whole_) {
            GTEST_SKIP() << "no offscreen GL ES 2 context on this machine: " << error;
        }
        partialCanvas_ = std::make_unique<engine::GlCanvas>();
        wholeCanvas_ = std::make_unique<engine::GlCanvas>();
        for (int i = 0; i < GetParam(); ++i) {
            chain_.push_back(std::make_unique<KeptPicture>());
            ASSERT_TRUE(chain_.back()->bind(kWidth, kHeight));
            ASSERT_TRUE(chain_.back()->valid());
            drawnAtSwap_.push_back(-1);
        }
        pointer_.setWindowSize({kWidth, kHeight});
    }

    // Frames as the desktop runs them: a marked one is drawn into the back picture, as old as
    // the swaps since it was drawn, and swapped in when it changed a pixel.
    void step(int n = 1) {
        for (int i = 0; i < n && !HasFatalFailure(); ++i) {
            frames(1);
            if (director().needsRedraw()) {
                chain_[back_]->bind(kWidth, kHeight);
                const int drawn = drawnAtSwap_[back_];
                partialCanvas_->beginPartialFrame(director().winSize(), 1, {}, {0, 0, 0, 255},
                                                  drawn < 0 ? 0 : swaps_ - drawn);
                director().drawScene(*partialCanvas_);
                if (partialCanvas_->repeatsLastFrame()) {
                    partialCanvas_->dropFrame();
                } else {
                    partialCanvas_->endFrame();
                    partialDrawn_ += partialCanvas_->lastFrameWasWhole() ? 0 : 1;
                    drawnAtSwap_[back_] = swaps_++;
                    shown_ = back_;
                    back_ = (back_ + 1) % chain_.size();
                }
            }
            if (++count_ % kCompareEvery == 0) {
                compare();
            }
        }
    }
    // The same frame drawn whole; the redraw mark is left as the partial frame left it.
    void compare() {
        const bool marked = director().needsRedraw();
        whole_->bind();
        wholeCanvas_->beginFrame(director().winSize(), 1);
        director().drawScene(*wholeCanvas_);
        wholeCanvas_->endFrame();
        const std::vector<std::uint8_t> expected = readBound();
        chain_[shown_]->bind(kWidth, kHeight);
        const std::vector<std::uint8_t> shown = readBound();
        if (marked) {
            director().setNeedsRedraw();
        }
        ++compared_;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] != expected[i]) {
                const std::size_t p = i / 4;
                FAIL() << "frame " << director().frameCount() << ": pixel (" << p % kWidth << ", "
                       << p / kWidth << ") from the bottom left differs from a whole frame";
            }
        }
    }
    void key(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        WindowRequest request = WindowRequest::None;
        handleKeyEvent(event, director(), pointer_, &request);
        director().setNeedsRedraw();
        step();
    }
    // Until the cards rest (a won game ends the play screen).
    void glide() {
        step();
        for (int i = 0; i < 600; ++i) {
            PWKPlayLayer* play = playIn(director().runningScene());
            if (!play || !play->isCardMoving()) {
                break;
            }
            step();
        }
        step();
    }
    // Out to `to` and back; the card stays picked up for a tap-to-move until Escape.
    void dragThereAndBack(engine::Point from, engine::Point to) {
        world.driver().touchDown(from);
        director().setNeedsRedraw();
        step();
        for (int i = 1; i <= 48; ++i) {
            const float share = static_cast<float>(i <= 24 ? i : 48 - i) / 24;
            world.driver().touchMove(from + (to - from) * share);
            director().setNeedsRedraw();
            step();
        }
        world.driver().touchUp(from);
        director().setNeedsRedraw();
        glide();
        key(SDLK_ESCAPE);
        glide();
    }

    std::unique_ptr<OffscreenContext> whole_;
    std::unique_ptr<engine::GlCanvas> partialCanvas_;
    std::unique_ptr<engine::GlCanvas> wholeCanvas_;
    std::vector<std::unique_ptr<KeptPicture>> chain_;
    // The swap count when each picture was last drawn, -1 before its first frame.
    std::vector<int> drawnAtSwap_;
    int swaps_ = 0;
    std::size_t back_ = 0;
    std::size_t shown_ = 0;
    SdlTouchInput pointer_{{kWidth, kHeight}};
    int count_ = 0;
    int compared_ = 0;
    int partialDrawn_ = 0;
};

TEST_P(PartialFrames, AWholeDealDrawnInPartsIsTheDealDrawnWhole) {
    const int deal = 5;
    solver::Solution solution = solver::solve(solver::Board::fromDeal(deal));
    ASSERT_EQ(solution.status, solver::Solution::Solved);
    open(deal);
    step(90);
    glide();
    const engine::Point foot =
        current().getbuildRegionList()[0]->getcardList()->last()->getposition();
    const std::string dealt = current().getRestoreStringLayout();
    dragThereAndBack(foot, foot + engine::Point{150, -90});
    ASSERT_EQ(current().getRestoreStringLayout(), dealt) << "the dragged card is back";
    for (const solver::Move& move : solution.moves) {
        ASSERT_NE(playIn(director().runningScene()), nullptr)
            << "won before " << solver::notation(move);
        const std::string before = current().getRestoreStringLayout();
        for (char c : solver::notation(move)) {
            key(static_cast<SDL_Keycode>(c));
        }
        glide();
        // A foot card into an empty column goes once the wait for a run's count is over.
        if (playIn(director().runningScene()) && current().getRestoreStringLayout() == before) {
            step(45);
            glide();
        }
        if (PWKPlayLayer* play = playIn(director().runningScene())) {
            ASSERT_NE(play->getRestoreStringLayout(), before)
                << solver::notation(move) << " was refused";
        }
    }
    step(240);
    compare();
    bool won = false;
    for (const auto& child : director().runningScene()->children()) {
        won = won || dynamic_cast<PWKGameWinLayer*>(child.get()) != nullptr;
    }
    EXPECT_TRUE(won) << "the deal ends on the win screen";
    EXPECT_GT(compared_, 100);
    EXPECT_GT(partialDrawn_, 500) << "frames drawn in parts, not whole";
}

INSTANTIATE_TEST_SUITE_P(Buffers, PartialFrames, ::testing::Values(1, 2, 3));

} // namespace
} // namespace hosts

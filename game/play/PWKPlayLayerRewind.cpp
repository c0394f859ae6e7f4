// Rewind to the latest position from which a win still exists, and redo.
//
// A rewind, frame by frame:
//   press (key r, the lose panel's Rewind) -> refused while cards are dealt or fly, or while a
//                                 rewind runs; else the positions of the history go to a thread
//                                 and the table says that it searches
//   each tick                  -> the thread's answer, once it has one, is taken on the main
//                                 thread: the table goes back snapshot by snapshot as undo
//                                 does, each step counted as an undo, and the table says how
//                                 far; a table that changed meanwhile keeps its moves
//   the screen goes            -> the search is cancelled and its answer forgotten
// The text fades after a few seconds.
#include "game/play/PWKPlayLayer.h"

#include "game/resources/GameContext.h"
#include "game/cards/TableContext.h"
#include "game/play/TextTag.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* textFont = "fontcuyuan24-h.fnt";
constexpr engine::Colour3 textColour{255, 246, 0};
constexpr engine::Colour4 backingColour{0, 0, 0, 190};
constexpr std::uint8_t backingOpacity = 190;
constexpr float textShownSeconds = 4;
constexpr float textFadeSeconds = 0.6f;
constexpr int textZOrder = PWKPlayLayer::cardZOrder + 100;
constexpr std::size_t layoutParts = 16;

// The layout part of a snapshot text: its sixteen region texts without the counter and time.
std::string layoutOf(const std::string& snapshot) {
    std::size_t end = 0;
    for (std::size_t part = 0; part < layoutParts && end != std::string::npos; ++part) {
        end = snapshot.find(';', part == 0 ? 0 : end + 1);
    }
    return end == std::string::npos ? snapshot : snapshot.substr(0, end);
}

bool isEmptyTable(const std::string& layout) {
    return layout.find_first_not_of("@;") == std::string::npos;
}

std::string movesText(std::size_t steps) {
    return "Back " + std::to_string(steps) + (steps == 1 ? " move" : " moves") +
           " to where a win still exists";
}

} // namespace

bool PWKPlayLayer::rewindPress() {
    if (rewindSearch) {
        engine::Log::info("play screen: a rewind is already searching");
        return false;
    }
    if (isLeaving || GameContext::current()->getisGameOver() ||
        operationController->getisDealing() ||
        dealIndex < static_cast<int>(pokerCardList->count()) || isCardMoving()) {
        engine::Log::info("play screen: no rewind while the table is dealt, over or moving");
        playTableSound(&PWKSound::playSoundRefuse);
        return false;
    }
    std::shared_ptr<const WinSearch> search = WinSearch::installed();
    if (!search) {
        engine::Log::warning("play screen: no win search is installed; the rewind is refused");
        playTableSound(&PWKSound::playSoundRefuse);
        return false;
    }
    playTableSound(&PWKSound::playSoundUndo);
    rewindPositions = historyPositions();
    rewindSearch = std::make_unique<RewindSearch>(rewindPositions, std::move(search), rewindLimits);
    showRewindText("Looking for a position that can still be won", false);
    return true;
}

// The tables of the history one undo apart, the dealt one first, the current one last.
std::vector<std::string> PWKPlayLayer::historyPositions() const {
    std::vector<std::string> positions;
    for (const auto& entry : operationController->gethistoryList()) {
        auto* snapshot = dynamic_cast<const TextTag*>(entry->gettag());
        if (entry->getregion() != RegionAll || !snapshot) {
            continue;
        }
        std::string layout = layoutOf(snapshot->text);
        if (!isEmptyTable(layout) && (positions.empty() || positions.back() != layout)) {
            positions.push_back(layout);
        }
    }
    std::string current = getRestoreStringLayout();
    if (positions.empty() || positions.back() != current) {
        positions.push_back(current);
    }
    return positions;
}

void PWKPlayLayer::takeRewindAnswer() {
    if (!rewindSearch) {
        return;
    }
    std::optional<RewindSearch::Result> result = rewindSearch->poll();
    if (!result) {
        return;
    }
    rewindSearch.reset();
    std::vector<std::string> positions = std::move(rewindPositions);
    engine::Log::info("play screen: the rewind asked ", result->searches, " positions of ",
                      positions.size());
    if (GameContext::current()->getisGameOver() || positions.empty() ||
        positions.back() != getRestoreStringLayout()) {
        engine::Log::info("play screen: the table changed while the rewind searched; kept as is");
        showRewindText("The table changed while searching", true);
        return;
    }
    switch (result->kind) {
    case RewindSearch::Result::StillWinnable:
        showRewindText("This game can still be won", true);
        break;
    case RewindSearch::Result::NoneWinnable:
        showRewindText("No position back to the deal can be won", true);
        break;
    case RewindSearch::Result::OutOfTime:
        showRewindText("No win found in time: nothing changed", true);
        break;
    case RewindSearch::Result::Back:
        rewindSteps(positions[positions.size() - 1 - result->steps], result->steps);
        break;
    }
}

// Undoes until the table is `target`, at most `steps` times.
void PWKPlayLayer::rewindSteps(const std::string& target, std::size_t steps) {
    std::size_t taken = 0;
    while (taken < steps && getRestoreStringLayout() != target) {
        isUndoRequested = true;
        bool restored = restoreLastPoint();
        isUndoRequested = false;
        if (!restored) {
            break;
        }
        ++taken;
    }
    if (getRestoreStringLayout() != target) {
        engine::Log::warning("play screen: the rewind stopped after ", taken, " of ", steps,
                             " steps, short of its table");
    }
    showRewindText(movesText(taken), true);
}

void PWKPlayLayer::showRewindText(const std::string& text, bool fades) {
    hideRewindText();
    float W = tableWindowSize().width;
    float H = tableWindowSize().height;
    rewindLabel = engine::BitmapFontLabel::create(text, textFont);
    rewindLabel->setColour(textColour);
    // As large as the counters' labels, smaller where the window is too narrow for it.
    float width = rewindLabel->contentSize().width;
    float scale = width > 0 ? std::min(viewScale, 0.9f * W / width) : viewScale;
    rewindLabel->setScale(scale);
    rewindLabel->setPosition(W / 2, H / 2);
    engine::Size box{width * scale + 24 * scale, rewindLabel->contentSize().height * scale * 1.4f};
    rewindBacking = engine::makeRef<engine::ColourLayer>(backingColour, box);
    rewindBacking->setPosition(W / 2 - box.width / 2, H / 2 - box.height / 2);
    addChild(rewindBacking, textZOrder);
    addChild(rewindLabel, textZOrder);
    rewindTextAge = 0;
    isRewindTextFading = fades;
}

// The text placed for the window's new size, as far into its fading as it was.
void PWKPlayLayer::showRewindTextAgain() {
    if (!rewindLabel) {
        return;
    }
    float age = rewindTextAge;
    std::string text = rewindLabel->string();
    showRewindText(text, isRewindTextFading);
    rewindTextAge = age;
    fadeRewindText(0);
}

void PWKPlayLayer::hideRewindText() {
    if (rewindLabel) {
        removeChild(rewindLabel.get());
        removeChild(rewindBacking.get());
    }
    rewindLabel = nullptr;
    rewindBacking = nullptr;
}

void PWKPlayLayer::fadeRewindText(float dt) {
    if (!rewindLabel || !isRewindTextFading) {
        return;
    }
    rewindTextAge += dt;
    float left = textShownSeconds + textFadeSeconds - rewindTextAge;
    if (left <= 0) {
        hideRewindText();
        return;
    }
    float opacity = std::min(1.0f, left / textFadeSeconds);
    rewindLabel->setOpacity(static_cast<std::uint8_t>(255 * opacity));
    rewindBacking->setOpacity(static_cast<std::uint8_t>(backingOpacity * opacity));
}

double PWKPlayLayer::secondsUntilRewindTextChanges() const {
    if (rewindSearch) {
        return 0;
    }
    if (!rewindLabel || !isRewindTextFading) {
        return std::numeric_limits<double>::infinity();
    }
    return std::max(0.0f, textShownSeconds - rewindTextAge);
}

// Carries out again the newest move that undo took back; a redo counts as a move.
bool PWKPlayLayer::redoPress() {
    if (redoSnapshots.empty() || isLeaving || GameContext::current()->getisGameOver() ||
        operationController->getisDealing() || isCardMoving() || rewindSearch) {
        engine::Log::info("play screen: nothing to redo now");
        playTableSound(&PWKSound::playSoundRefuse);
        return false;
    }
    std::string snapshot = std::move(redoSnapshots.back());
    redoSnapshots.pop_back();
    auto parts = PokerCard::componentByChar(snapshot.c_str(), ';');
    if (!isUsableSnapshot(parts)) {
        engine::Log::warning("play screen: a redo snapshot is no whole deal; redo forgotten");
        redoSnapshots.clear();
        return false;
    }
    playTableSound(&PWKSound::playSoundUndo);
    isGameEnded = false;
    GameContext::current()->setisLoseContinue(false);
    restoreTable(parts, true);
    return true;
}

void PWKPlayLayer::cancelRewind() {
    rewindSearch.reset();
    rewindPositions.clear();
}

// Touches become samples that go through the foundations, cells, columns and the moving group;
// double taps send cards to the foundations.
#include "game/play/PWKPlayLayer.h"

#include "game/resources/GameContext.h"
#include "game/cards/TableContext.h"

#include "engine/scene/Director.h"
#include "engine/time/Clock.h"

namespace {

// Turns touches into InputState samples and offers each one to the table's regions until one of
// them yields an operation that the controller records. Began, moved and ended touches all pass
// through handleInput, which refuses them while a card is dirty, a deal is running or the game is
// over. The moving group gets the sample last, after the regions have acted and the cards are laid
// out again. A quick second touch goes to doubleClick first and becomes an ordinary touch if
// nothing could be collected.
constexpr std::int64_t doubleTapMs = 299;

engine::RefPtr<InputState> sample(int kind, engine::Point point, int count) {
    auto state = engine::makeRef<InputState>();
    state->kind = kind;
    state->point = point;
    state->count = count;
    return state;
}

// With the last tap at 1000, a tap at 1299 counts and one at 1300 does not. Two taps in the same
// millisecond do not count either.
bool isSecondTap(std::int64_t now, std::int64_t last) {
    return now - last > 0 && now - last <= doubleTapMs;
}

} // namespace

void PWKPlayLayer::touchesBegan(const engine::TouchSet& touches) {
    engine::Director* director = engine::Director::current();
    if ((director && director->isPaused()) || touches.empty() || isCardMoving()) {
        return;
    }
    std::int64_t now = engine::Clock::current().monotonicMs();
    engine::Point point = touches.front()->location;
    DrawableRegion* region = tapRegionAt(point);
    // Both taps must hit the same column or cell. Two taps on the bare table match as well, both
    // being nullptr, and so does a tap on a foundation, which tapRegionAt does not look at.
    bool second = isSecondTap(now, lastTouchBeganTime) && region == lastTapRegion;
    lastTouchBeganTime = now;
    lastTapRegion = region;
    handleInput(sample(InputBegan, point, second ? 2 : 1).get());
}

void PWKPlayLayer::touchesMoved(const engine::TouchSet& touches) {
    if (touches.empty()) {
        return;
    }
    // The count here is the number of fingers, not of taps; handleInput reads it as a double tap
    // only for InputBegan.
    handleInput(
        sample(InputMoved, touches.front()->location, static_cast<int>(touches.size())).get());
}

void PWKPlayLayer::touchesEnded(const engine::TouchSet& touches) {
    if (touches.empty()) {
        return;
    }
    std::int64_t now = engine::Clock::current().monotonicMs();
    int count = isSecondTap(now, lastTouchEndedTime) ? 2 : 1;
    lastTouchEndedTime = now;
    handleInput(sample(InputEnded, touches.front()->location, count).get());
}

// A cancelled touch (the program leaving, say) carries nothing out: the drag stops and the
// picked-up cards go back to their places, still picked up and raised to show it.
void PWKPlayLayer::touchesCancelled(const engine::TouchSet& touches) {
    if (touches.empty()) {
        return;
    }
    // The sample skips handleInput and its result is not passed to addOperation, so no region sees
    // a drop and no move is recorded.
    movingCardGroup->handleInput(sample(InputEnded, touches.front()->location, 1).get());
    for (const auto& card : *movingCardList) {
        card->setisSelected(true);
    }
    reLayoutCards();
}

void PWKPlayLayer::handleInput(InputState* state) {
    if (!isCardSteady() || GameContext::current()->getisGameOver() ||
        operationController->getisDealing()) {
        return;
    }
    // Undoes what a hint left on the table, the darkness here and the outlines below.
    for (const auto& card : *pokerCardList) {
        card->setisDark(false);
    }
    removeHighlightedCardBg();
    // The lift keeps the selection made by the touch before it; clearing it here would lower the
    // picked-up cards at the end of a plain tap.
    if (state->kind != InputEnded) {
        for (const auto& card : *pokerCardList) {
            card->setisSelected(false);
            card->setisHighLight(false);
        }
    }
    // A double tap acts on its second touch-began only, never again when that finger lifts.
    if (state->kind == InputBegan && state->count > 1 && doubleClick(state->point)) {
        playTableSound(&PWKSound::playcollectSound);
        return;
    }
    // At most one region's operation is recorded for a sample: the search stops at the first that
    // addOperation accepts, and the later areas are then skipped.
    bool recorded = false;
    // Foundations get only the lift, whereas cells and columns below see every kind of sample.
    if (state->kind == InputEnded && stackArea->isCollision(state->point)) {
        for (const auto& foundation : stackRegionList) {
            if (foundation->isCollision(state->point) &&
                operationController->addOperation(foundation->handleInput(state).get())) {
                recorded = true;
                break;
            }
        }
    }
    if (!recorded && transArea->isCollision(state->point)) {
        for (const auto& cell : transRegionList) {
            if (cell->isCollision(state->point) &&
                operationController->addOperation(cell->handleInput(state).get())) {
                recorded = true;
                break;
            }
        }
    }
    if (!recorded && buildArea->isCollision(state->point)) {
        // Taken once, before any column handles the sample, so all of them are held to the same
        // number.
        int capacity = getMoveCardNum();
        for (const auto& column : buildRegionList) {
            if (operationController->addOperation(column->handleInput(state, capacity).get())) {
                recorded = true;
                break;
            }
        }
    }
    // Carried out before the layout, so that the cards are placed by the table as it is after the
    // move.
    if (recorded) {
        handleOperations();
    }
    reLayoutCards();
    operationController->addOperation(movingCardGroup->handleInput(state).get());
}

// The column, then the cell, one of whose shown cards lies under the point; nullptr for the
// bare table.
DrawableRegion* PWKPlayLayer::tapRegionAt(engine::Point point) const {
    for (const auto& column : buildRegionList) {
        for (const auto& card : *column->getcardList()) {
            if (card->getisShow() && card->isCollision(point)) {
                return column.get();
            }
        }
    }
    for (const auto& cell : transRegionList) {
        for (const auto& card : *cell->getcardList()) {
            if (card->getisShow() && card->isCollision(point)) {
                return cell.get();
            }
        }
    }
    return nullptr;
}

bool PWKPlayLayer::doubleClick(engine::Point point) {
    bool result = false;
    // A hit on any shown card stands for its whole column or cell: the last card is the one sent,
    // even when a card higher up was tapped. The list cannot be empty, since one of its cards was
    // hit.
    if (DrawableRegion* region = tapRegionAt(point)) {
        result = autoCollectCard(region->getcardList()->last(), region);
    } else {
        result = autoCollectAllCards();
    }
    reLayoutCards();
    return result;
}

// Asks about the dirty flag, whereas isCardMoving below asks each card about its motion. The two
// are separate conditions, and playTypedPlaces waits for both.
bool PWKPlayLayer::isCardSteady() const {
    for (const auto& card : *pokerCardList) {
        if (card->getisDirty()) {
            return false;
        }
    }
    return true;
}

bool PWKPlayLayer::isCardMoving() const {
    for (const auto& card : *pokerCardList) {
        if (card->isCardMoving()) {
            return true;
        }
    }
    return false;
}

// A computer's keys and secondary mouse button on the play screen. Each key does what its
// button does, through the button, so it is refused where the button is disabled; a strip that
// has slid away slides back in to show the button pressed.
// Moves are typed as `tableau solve` prints them: a source ('1'-'8' a column, 'a'-'d' a cell)
// then a target (the same, or 'h' the foundations), each carried out as a tap on that place.
//
// A typed move, key by key:
//   source key, nothing picked up  -> a tap on the source's foot card: picked up, selected
//   source key on an empty place   -> the refusal sound; nothing picked up
//   target key, cards picked up    -> a tap on the target; a move the rules refuse gives the
//                                     refusal sound and puts the cards down again
//   target key on an empty column  -> when a run could go there, the move waits a moment for
//                                     'x' and its count ("36x3"), as the solver writes a run
//                                     moved into an empty column; without them, the foot card
//                                     goes alone
//   Escape, cards picked up        -> they are put down; otherwise Escape is the back key
//   'h', nothing picked up         -> the hint button
// Keys typed while cards fly wait, in order, until the table is at rest.
#include "game/play/PWKPlayLayer.h"

#include "game/play/PlayScreenDialogs.h"
#include "game/resources/GameContext.h"
#include "game/cards/TableContext.h"
#include "game/table/Move.h"

#include "engine/base/Log.h"

namespace {

constexpr const char* runCountTimer = "typed run count";
// Long enough to type 'x' and a count after the target.
constexpr float runCountWait = 0.6f;

bool isPlaceKey(char c) {
    return table::placeOfKey(c).has_value();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The keys of a run's count after a move into an empty column: 'x' and its digits.
bool isCountKey(char c) {
    return c == table::runCountMark || isDigit(c);
}

engine::RefPtr<InputState> sample(int kind, engine::Point point) {
    auto state = engine::makeRef<InputState>();
    state->kind = kind;
    state->point = point;
    state->count = 1;
    return state;
}

} // namespace

bool PWKPlayLayer::keyPressed(const engine::KeyPress& press) {
    if (press.is('y', true) || (press.is('z', true) && press.shift)) {
        redoPress();
        return true;
    }
    if (press.is('r', true)) {
        restartByKey();
        return true;
    }
    if (press.is('r')) {
        pressLosePanelRewind();
        return true;
    }
    if (press.is('z', true) || press.is('u')) {
        return pressByKey(undoButton.get());
    }
    if (press.is('p') || press.is(' ')) {
        return pressByKey(pauseButton.get());
    }
    if (press.is('n', true)) {
        newDealByKey();
        return true;
    }
    if (press.key == engine::Key::Escape && !press.command) {
        return putDownTypedCards();
    }
    if (press.is('h') && typedPlaces.empty() && movingCardList->empty()) {
        return pressByKey(hintButton.get());
    }
    if (press.key == engine::Key::Character && !press.command &&
        (isPlaceKey(press.character) || isCountKey(press.character))) {
        typedPlaces.push_back(press.character);
        playTypedPlaces();
        return true;
    }
    return false;
}

bool PWKPlayLayer::secondaryClicked(engine::Point) {
    return pressByKey(hintButton.get());
}

// The key belongs to this screen either way; refused, it does what a tap on a disabled button
// does: nothing.
bool PWKPlayLayer::pressByKey(engine::MenuItemImage* button) {
    if (button->isEnabled() && button->isVisible() && !isLeaving) {
        showButtonBarForKey();
        button->activate();
    } else {
        engine::Log::info("play screen: a key for a button that cannot be pressed now");
    }
    return true;
}

// As the pause button, then the pause screen's New game, which asks for confirmation there.
void PWKPlayLayer::newDealByKey() {
    if (!pauseButton->isEnabled() || isLeaving) {
        engine::Log::info("play screen: a new deal by key while pausing cannot be pressed");
        return;
    }
    showButtonBarForKey();
    if (engine::RefPtr<engine::Scene> pause = openPauseScreen()) {
        PlayScreenDialogs::current()->askForNewGameOn(*pause);
    }
}

// As the pause button, then a question on the pause screen as for a new deal.
void PWKPlayLayer::restartByKey() {
    if (!pauseButton->isEnabled() || isLeaving) {
        engine::Log::info("play screen: a restart by key while pausing cannot be pressed");
        return;
    }
    showButtonBarForKey();
    if (engine::RefPtr<engine::Scene> pause = openPauseScreen()) {
        PlayScreenDialogs::current()->askForRestartOn(*pause, engine::RefPtr<PWKPlayLayer>(this));
    }
}

// Over a lost table the panel's Rewind answers it; elsewhere the table rewinds.
void PWKPlayLayer::pressLosePanelRewind() {
    for (const auto& child : children()) {
        if (dynamic_cast<LosePanelRole*>(child.get())) {
            PlayScreenDialogs::current()->rewindOnLosePanel(*child);
            return;
        }
    }
    rewindPress();
}

// False, leaving Escape to be the back key, when there was nothing to put down or forget.
bool PWKPlayLayer::putDownTypedCards() {
    bool waiting = !typedPlaces.empty() || pendingColumn != 0;
    typedPlaces.clear();
    forgetRunCount();
    if (movingCardList->empty()) {
        return waiting;
    }
    putDownPickedCards();
    return true;
}

// The picked-up cards back in their places and lowered, as after a drop the rules refused.
void PWKPlayLayer::putDownPickedCards() {
    for (const auto& card : *movingCardList) {
        card->setisSelected(false);
    }
    movingCardGroup->dump();
    reLayoutCards();
}

void PWKPlayLayer::refuseTypedKey(const char* why) {
    engine::Log::info("play screen: typed move refused: ", why);
    playTableSound(&PWKSound::playSoundRefuse);
}

void PWKPlayLayer::playTypedPlaces() {
    while (!typedPlaces.empty()) {
        if (GameContext::current()->getisGameOver() || isLeaving ||
            operationController->getisDealing()) {
            typedPlaces.clear();
            refuseTypedKey("the table takes no moves now");
            return;
        }
        if (!isCardSteady() || isCardMoving()) {
            return;
        }
        char place = typedPlaces.front();
        typedPlaces.pop_front();
        if (pendingColumn != 0) {
            takeRunCountKey(place);
        } else if (!isPlaceKey(place)) {
            refuseTypedKey("a run's count belongs after a move into an empty column");
        } else if (movingCardList->empty()) {
            pickUpByKey(place);
        } else {
            putByKey(place);
        }
    }
}

DrawableRegion* PWKPlayLayer::regionOfKey(char key) const {
    std::optional<table::Place> place = table::placeOfKey(key);
    if (!place || place->kind == table::Place::Foundation) {
        return nullptr;
    }
    auto index = static_cast<std::size_t>(place->index);
    if (place->kind == table::Place::Column) {
        return buildRegionList[index].get();
    }
    return transRegionList[index].get();
}

void PWKPlayLayer::tapAt(engine::Point point) {
    handleInput(sample(InputBegan, point).get());
    handleInput(sample(InputEnded, point).get());
}

void PWKPlayLayer::pickUpByKey(char place) {
    DrawableRegion* source = regionOfKey(place);
    if (!source || source->getcardList()->empty()) {
        refuseTypedKey(source ? "nothing to pick up there" : "the foundations are no source");
        return;
    }
    tapAt(source->getcardList()->last()->getposition());
    if (movingCardList->empty()) {
        refuseTypedKey("the tap picked nothing up");
    }
}

// The region the picked-up cards lie in, nullptr if none holds them.
DrawableRegion* PWKPlayLayer::pickedUpSource() const {
    PokerCard* first = movingCardList->first();
    for (DrawableRegion* region : allRegions()) {
        if (region->getcardList()->contains(first)) {
            return region;
        }
    }
    return nullptr;
}

// How many cards from the foot of `source` go onto the foot of `target` as one run: the one
// length whose top card attaches there, if the cards down from it are in sequence; 1 when
// none fits, so that the rules refuse the foot card.
std::size_t PWKPlayLayer::runLengthOnto(DrawableRegion* source, DrawableRegion* target) const {
    PokerCard* foot = target->getcardList()->last();
    CardList* cards = source->getcardList();
    std::size_t run = runAtFoot(source);
    for (std::size_t length = 1; length <= run; ++length) {
        if (attachCard(foot, cards->at(cards->count() - length))) {
            return length;
        }
    }
    return 1;
}

// How many cards at the foot of `source` are shown and in sequence, each onto the one above.
std::size_t PWKPlayLayer::runAtFoot(DrawableRegion* source) const {
    CardList* cards = source->getcardList();
    std::size_t count = cards->count();
    std::size_t length = 0;
    while (length < count) {
        PokerCard* top = cards->at(count - length - 1);
        if (!top->getisShow()) {
            break;
        }
        if (length > 0) {
            PokerCard* below = cards->at(count - length);
            if (below->isNextValue(top) || below->isSameCardSuit(top)) {
                break;
            }
        }
        ++length;
    }
    return length;
}

// Picks up the `length` cards at the foot of the picked-up cards' column, by a tap on the top
// one's uncovered edge as a finger would; false when that does not pick up exactly them.
bool PWKPlayLayer::pickUpRunOf(DrawableRegion* source, std::size_t length) {
    if (length == movingCardList->count()) {
        return true;
    }
    CardList* cards = source->getcardList();
    PokerCard* top = cards->at(cards->count() - length);
    putDownPickedCards();
    tapAt({top->getposition().x, top->top() - 1});
    return movingCardList->count() == length;
}

// A column onto another: the picked-up foot card becomes the run that fits the target, picked
// up again by a tap on its top card's uncovered edge, as a finger would.
void PWKPlayLayer::pickUpRunFor(DrawableRegion* target) {
    DrawableRegion* source = pickedUpSource();
    bool columns = source && dynamic_cast<PWKBuildRegion*>(source) &&
                   dynamic_cast<PWKBuildRegion*>(target) && !target->getcardList()->empty();
    if (!columns) {
        return;
    }
    pickUpRunOf(source, runLengthOnto(source, target));
}

engine::Point PWKPlayLayer::targetPointOfKey(char place) const {
    if (DrawableRegion* region = regionOfKey(place)) {
        PokerCard* foot = region->getcardList()->last();
        return foot ? foot->getposition() : region->getbasePosition();
    }
    // The foundation the card fits, else the first one, which refuses it.
    PokerCard* card = movingCardList->first();
    for (const auto& foundation : stackRegionList) {
        if (cardCanPutToStack(card, foundation.get()) ||
            cardCanAddToStack(card, foundation.get())) {
            return foundation->getbasePosition();
        }
    }
    return stackRegionList.front()->getbasePosition();
}

void PWKPlayLayer::putByKey(char place) {
    DrawableRegion* target = regionOfKey(place);
    if (target && waitsForRunCount(target)) {
        pendingColumn = place;
        schedule(
            runCountTimer,
            [this](float) {
                carryPendingMove();
                playTypedPlaces();
            },
            runCountWait);
        return;
    }
    if (target) {
        pickUpRunFor(target);
    }
    tapOntoByKey(place);
}

// An empty column as the target of a foot card that has a run above it.
bool PWKPlayLayer::waitsForRunCount(DrawableRegion* target) const {
    DrawableRegion* source = pickedUpSource();
    return dynamic_cast<PWKBuildRegion*>(target) && target->getcardList()->empty() &&
           dynamic_cast<PWKBuildRegion*>(source) && runAtFoot(source) > 1;
}

// A key after a move into an empty column: 'x' and the digits of the run's count, or any other
// key, which first sends the foot card alone and then starts what it starts.
void PWKPlayLayer::takeRunCountKey(char key) {
    if (key == table::runCountMark && !isRunCountMarked) {
        isRunCountMarked = true;
        return;
    }
    if (isRunCountMarked && isDigit(key)) {
        typedRunCount = typedRunCount * 10 + static_cast<std::size_t>(key - '0');
        if (typedRunCount * 10 > runAtFoot(pickedUpSource())) {
            carryPendingMove();
        }
        return;
    }
    carryPendingMove();
    typedPlaces.push_front(key);
}

void PWKPlayLayer::carryPendingMove() {
    char place = std::exchange(pendingColumn, 0);
    std::size_t length = isRunCountMarked ? typedRunCount : 1;
    forgetRunCount();
    if (place == 0 || movingCardList->empty()) {
        return;
    }
    DrawableRegion* source = pickedUpSource();
    if (length == 0 || length > runAtFoot(source) || !pickUpRunOf(source, length)) {
        refuseTypedKey("no run of that many cards to move");
        putDownPickedCards();
        return;
    }
    tapOntoByKey(place);
}

void PWKPlayLayer::forgetRunCount() {
    unschedule(runCountTimer);
    pendingColumn = 0;
    isRunCountMarked = false;
    typedRunCount = 0;
}

void PWKPlayLayer::tapOntoByKey(char place) {
    std::string before = getRestoreStringLayout();
    tapAt(targetPointOfKey(place));
    if (getRestoreStringLayout() == before) {
        refuseTypedKey("the rules do not allow that move");
        putDownPickedCards();
    }
}

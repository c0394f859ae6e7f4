// A computer's keys and secondary mouse button on the play screen. Each key does what its
// button does, through the button, so it is refused where the button is disabled or hidden.
// Moves are typed as `tableau solve` prints them: a source ('1'-'8' a column, 'a'-'d' a cell)
// then a target (the same, or 'h' the foundations), each carried out as a tap on that place.
//
// A typed move, key by key:
//   source key, nothing picked up  -> a tap on the source's foot card: picked up, selected
//   source key on an empty place   -> the refusal sound; nothing picked up
//   target key, cards picked up    -> a tap on the target; a move the rules refuse gives the
//                                     refusal sound and puts the cards down again
//   Escape, cards picked up        -> they are put down; otherwise Escape is the back key
//   'h', nothing picked up         -> the hint button
// Keys typed while cards fly wait, in order, until the table is at rest.
#include "game/play/PWKPlayLayer.h"

#include "game/app/GameApp.h"
#include "game/cards/TableContext.h"
#include "game/screens/PWKGamePauseLayer.h"

#include "engine/base/Log.h"

namespace {

bool isPlaceKey(char c) {
    return (c >= '1' && c <= '8') || (c >= 'a' && c <= 'd') || c == 'h';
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
    if (press.key == engine::Key::Character && !press.command && isPlaceKey(press.character)) {
        typedPlaces.push_back(press.character);
        playTypedPlaces();
        return true;
    }
    return false;
}

bool PWKPlayLayer::secondaryClicked(engine::Point) {
    return pressByKey(hintButton.get());
}

// The key belongs to this screen either way; refused, it does what a tap on a disabled or
// slid-away button does: nothing.
bool PWKPlayLayer::pressByKey(engine::MenuItemImage* button) {
    if (button->isEnabled() && button->isVisible() && isButtonBarShown && !isLeaving) {
        button->activate();
    } else {
        engine::Log::info("play screen: a key for a button that cannot be pressed now");
    }
    return true;
}

// As the pause button, then the pause screen's New game, which asks for confirmation there.
void PWKPlayLayer::newDealByKey() {
    if (!pauseButton->isEnabled() || !isButtonBarShown || isLeaving) {
        engine::Log::info("play screen: a new deal by key while pausing cannot be pressed");
        return;
    }
    if (PWKGamePauseLayer* pause = openPauseScreen()) {
        pause->newGamePress(pause->getnewGameButton());
    }
}

// False, leaving Escape to be the back key, when there was nothing to put down or forget.
bool PWKPlayLayer::putDownTypedCards() {
    bool waiting = !typedPlaces.empty();
    typedPlaces.clear();
    if (movingCardList->empty()) {
        return waiting;
    }
    movingCardGroup->dump();
    reLayoutCards();
    return true;
}

void PWKPlayLayer::refuseTypedKey(const char* why) {
    engine::Log::info("play screen: typed move refused: ", why);
    playTableSound(&PWKSound::playSoundRefuse);
}

void PWKPlayLayer::playTypedPlaces() {
    while (!typedPlaces.empty()) {
        if (GameApp::shared()->getisGameOver() || isLeaving ||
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
        if (movingCardList->empty()) {
            pickUpByKey(place);
        } else {
            putByKey(place);
        }
    }
}

DrawableRegion* PWKPlayLayer::regionOfKey(char place) const {
    if (place >= '1' && place <= '8') {
        return buildRegionList[static_cast<std::size_t>(place - '1')].get();
    }
    if (place >= 'a' && place <= 'd') {
        return transRegionList[static_cast<std::size_t>(place - 'a')].get();
    }
    return nullptr;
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
    CardList* cards = source->getcardList();
    PokerCard* foot = target->getcardList()->last();
    std::size_t count = cards->count();
    for (std::size_t length = 1; length <= count; ++length) {
        PokerCard* top = cards->at(count - length);
        if (!top->getisShow()) {
            break;
        }
        if (length > 1) {
            PokerCard* below = cards->at(count - length + 1);
            if (below->isNextValue(top) || below->isSameCardSuit(top)) {
                break;
            }
        }
        if (attachCard(foot, top)) {
            return length;
        }
    }
    return 1;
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
    std::size_t length = runLengthOnto(source, target);
    if (length == movingCardList->count()) {
        return;
    }
    CardList* cards = source->getcardList();
    PokerCard* top = cards->at(cards->count() - length);
    movingCardGroup->dump();
    reLayoutCards();
    tapAt({top->getposition().x, top->top() - 1});
}

engine::Point PWKPlayLayer::targetPointOfKey(char place) const {
    if (place != 'h') {
        DrawableRegion* region = regionOfKey(place);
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
    if (DrawableRegion* target = regionOfKey(place)) {
        pickUpRunFor(target);
    }
    std::string before = getRestoreStringLayout();
    tapAt(targetPointOfKey(place));
    if (getRestoreStringLayout() == before) {
        refuseTypedKey("the rules do not allow that move");
        movingCardGroup->dump();
        reLayoutCards();
    }
}

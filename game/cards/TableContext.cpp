/*
 * Looks up the current director and GameContext anew at each call and keeps nothing between calls,
 * so a change of window or application takes effect at once. Each function tests the pointer it
 * gets before using it.
 */
#include "game/cards/TableContext.h"

#include "game/resources/GameContext.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <climits>

engine::Size tableWindowSize() {
    engine::Director* director = engine::Director::current();
    return director ? director->winSize() : engine::Size{480, 320};
}

float tableViewScale() {
    engine::Size window = tableWindowSize();
    // A 960 x 720 window gives min(720 / 480, 960 / 720) = min(1.5, 1.33), so the width decides.
    return std::min(window.height / 480, window.width / 720);
}

void playTableSound(void (PWKSound::*sound)()) {
    GameContext* app = GameContext::current();
    if (app && app->getisMusicOn()) {
        (app->getSound()->*sound)();
    }
}

// The counter may come back from a saved game holding anything; it stops rather than wraps.
void countTableMove() {
    GameContext* app = GameContext::current();
    if (app && app->getplayStep() < INT_MAX) {
        app->setplayStep(app->getplayStep() + 1);
    }
}

bool isDealingCards() {
    GameContext* app = GameContext::current();
    return app && app->getdealCard();
}

/*
 * Plays the click through the current GameContext's sound; without a context, nothing sounds.
 */
#include "game/screens/ButtonClick.h"

#include "game/resources/GameContext.h"

void playButtonClick() {
    GameContext* app = GameContext::current();
    if (app && app->getisMusicOn()) {
        app->getSound()->playSoundBtnClick();
    }
}

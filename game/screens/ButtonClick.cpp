#include "game/screens/ButtonClick.h"

#include "game/app/GameApp.h"

void playButtonClick() {
    GameApp* app = GameApp::shared();
    if (app && app->getisMusicOn()) {
        app->getSound()->playSoundBtnClick();
    }
}

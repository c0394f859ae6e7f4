#include "game/cards/TableContext.h"

#include "game/app/GameApp.h"

#include "engine/scene/Director.h"

const PWKConfig& tableConfig() {
    GameApp* app = GameApp::shared();
    if (app && app->getConfig()) {
        return *app->getConfig();
    }
    static const PWKConfig defaults;
    return defaults;
}

engine::Size tableWindowSize() {
    engine::Director* director = engine::Director::current();
    return director ? director->winSize() : engine::Size{480, 320};
}

void playTableSound(void (PWKSound::*sound)()) {
    GameApp* app = GameApp::shared();
    if (app && app->getisMusicOn()) {
        (app->getSound()->*sound)();
    }
}

void countTableMove() {
    if (GameApp* app = GameApp::shared()) {
        app->setplayStep(app->getplayStep() + 1);
    }
}

bool isDealingCards() {
    GameApp* app = GameApp::shared();
    return app && app->getdealCard();
}

#include "game/config/CurrentConfig.h"

#include "game/app/GameApp.h"

const PWKConfig& currentConfig() {
    GameApp* app = GameApp::shared();
    if (app && app->getConfig()) {
        return *app->getConfig();
    }
    static const PWKConfig defaults;
    return defaults;
}

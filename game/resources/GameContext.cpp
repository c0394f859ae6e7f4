#include "game/resources/GameContext.h"

namespace {
GameContext* installed = nullptr;
}

GameContext* GameContext::current() {
    return installed;
}

void GameContext::install(GameContext* context) {
    installed = context;
}

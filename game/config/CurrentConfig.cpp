/*
 * Keeps a borrowed pointer to the installed configuration, which must therefore stay alive until
 * another, or nullptr, replaces it.
 */
#include "game/config/CurrentConfig.h"

namespace {
const PWKConfig* installed = nullptr;
}

const PWKConfig& currentConfig() {
    if (installed) {
        return *installed;
    }
    static const PWKConfig defaults;
    return defaults;
}

void installCurrentConfig(const PWKConfig* config) {
    installed = config;
}

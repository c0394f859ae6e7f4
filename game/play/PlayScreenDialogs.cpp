/*
 * Keeps one pointer to the installed dialogs; install replaces it and takes no ownership.
 */
#include "game/play/PlayScreenDialogs.h"

namespace {
PlayScreenDialogs* installed = nullptr;
}

PlayScreenDialogs* PlayScreenDialogs::current() {
    return installed;
}

void PlayScreenDialogs::install(PlayScreenDialogs* dialogs) {
    installed = dialogs;
}

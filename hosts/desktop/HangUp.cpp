/*
 * Passes a hang-up on as SIGTERM, raised from inside the SIGHUP handler.
 */
#include "hosts/desktop/HangUp.h"

#include <csignal>

namespace hosts {

namespace {
void hangUp(int) {
    std::raise(SIGTERM);
}
} // namespace

void quitOnHangUp() {
    struct sigaction action {};
    action.sa_handler = hangUp;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

} // namespace hosts

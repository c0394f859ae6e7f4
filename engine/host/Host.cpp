/*
 * Holds the host in use as a plain pointer, which install replaces without deleting the old one.
 */
#include "engine/host/Host.h"

namespace engine {

namespace {
Host* installedHost = nullptr;
}

Host* Host::current() {
    return installedHost;
}

void Host::install(Host* host) {
    installedHost = host;
}

} // namespace engine

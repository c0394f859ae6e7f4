/*
 * Passes a method name to the current host with the class path fixed at build time, or does
 * nothing without a host.
 */
#include "game/app/HostBridge.h"

#include "engine/host/Host.h"

#ifndef TABLEAU_HOST_CLASS_PATH
#error "TABLEAU_HOST_CLASS_PATH must name the host's class"
#endif

const char* hostClassPath() {
    return TABLEAU_HOST_CLASS_PATH;
}

void callHostMethod(const std::string& method) {
    if (engine::Host* host = engine::Host::current()) {
        host->callStaticVoid(hostClassPath(), method);
    }
}

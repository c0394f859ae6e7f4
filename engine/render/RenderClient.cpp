/*
 * Holds the one current client as a borrowed pointer; while it is null, telling of a changed
 * picture does nothing.
 */
#include "engine/render/RenderClient.h"

namespace engine {

namespace {
RenderClient* currentClient = nullptr;
} // namespace

RenderClient* RenderClient::current() {
    return currentClient;
}

void RenderClient::tellPictureChanged() {
    if (currentClient) {
        currentClient->pictureChanged();
    }
}

void RenderClient::install(RenderClient* client) {
    currentClient = client;
}

} // namespace engine

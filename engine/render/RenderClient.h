#pragma once

#include <functional>
#include <string>

namespace engine {

// What render needs of the one that draws with it and keeps its caches (the Director): render
// stands below the scene and reaches it only through this. One client is current at a time;
// it installs itself for as long as it runs.
class RenderClient {
public:
    static RenderClient* current();
    // Tells the current client, if there is one, that the picture it shows is stale.
    static void tellPictureChanged();

    // A texture or the GL context changed under the picture last drawn.
    virtual void pictureChanged() = 0;
    // Drops what caches hold and nothing uses; caches register here, each under its own key,
    // so registering again replaces rather than adds.
    virtual void purgeCachedData() = 0;
    virtual void addPurgeHandler(const std::string& key, std::function<void()> handler) = 0;

protected:
    RenderClient() = default;
    ~RenderClient() = default;
    RenderClient(const RenderClient&) = delete;
    RenderClient& operator=(const RenderClient&) = delete;
    // Makes `client` the current one (nullptr: none).
    static void install(RenderClient* client);
};

} // namespace engine

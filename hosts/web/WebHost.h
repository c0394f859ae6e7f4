#pragma once

#include "engine/host/Host.h"
#include "hosts/common/RecordingHost.h"

#include <string>
#include <vector>

namespace hosts {

// The game's host calls in a page: each one is a DOM event on window, `tableau-host` with the
// method's name as its detail, which the page may handle (a banner, a link to rate the game).
// As a Java host, it answers only for its own class and the known methods; it remembers the
// calls, for the page's dump.
class WebHost : public engine::Host {
public:
    explicit WebHost(std::string classPath) : record_(std::move(classPath)) {}

    bool callStaticVoid(const std::string& classPath, const std::string& method) override;

    RecordingHost& record() { return record_; }

private:
    RecordingHost record_;
};

} // namespace hosts

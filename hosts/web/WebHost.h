#pragma once

#include "engine/host/Host.h"

namespace hosts {

// The game's host calls in a page: each one is a DOM event on window, `tableau-host` with the
// method's name as its detail, which the page may handle (a banner, a link to rate the game).
class WebHost : public engine::Host {
public:
    bool callStaticVoid(const std::string& classPath, const std::string& method) override;
};

} // namespace hosts

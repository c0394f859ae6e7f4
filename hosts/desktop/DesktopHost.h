#pragma once

#include "engine/host/Host.h"

#include <ostream>

namespace hosts {

// The host methods as a desktop user expects them: there is no banner to show or hide, and no
// store to open, so "moreGame" and "rate" each say so in one line; the banner calls do
// nothing.
class DesktopHost : public engine::Host {
public:
    explicit DesktopHost(std::ostream& log) : log_(log) {}

    bool callStaticVoid(const std::string& classPath, const std::string& method) override;

private:
    std::ostream& log_;
};

} // namespace hosts

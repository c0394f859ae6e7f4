#pragma once

#include "engine/host/Host.h"

#include <ostream>
#include <string>
#include <utility>

namespace hosts {

// The host methods as a desktop user expects them: there is no banner to show or hide, and no
// store to open, so "moreGame" and "rate" each say so in one line; the banner calls do
// nothing. As a Java host, it finds methods only in its own class (the class path the game
// was built with), and says on `log` what it does not find.
class DesktopHost : public engine::Host {
public:
    DesktopHost(std::ostream& log, std::string classPath)
        : log_(log), classPath_(std::move(classPath)) {}

    bool callStaticVoid(const std::string& classPath, const std::string& method) override;

private:
    std::ostream& log_;
    std::string classPath_;
};

} // namespace hosts

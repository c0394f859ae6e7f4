#pragma once

#include "hosts/common/ApplicationFactory.h"

#include <string>

namespace hosts {

// What a host needs of the program it runs.
struct HostedProgram {
    ApplicationFactory makeApplication;
    // The class whose static methods the program calls (its build's class path). The hosts
    // answer calls to this class only, as a Java host's lookup finds methods only there.
    std::string hostClassPath;
};

} // namespace hosts

#pragma once

#include "engine/host/Host.h"

#include <string>
#include <vector>

namespace hosts {

// A host that does nothing but remember, in order, the methods it was asked to call and found.
class RecordingHost : public engine::Host {
public:
    bool callStaticVoid(const std::string& classPath, const std::string& method) override;

    // The calls since the last take, oldest first; the record starts empty again.
    std::vector<std::string> takeCalls();

private:
    std::vector<std::string> calls_;
};

} // namespace hosts

#pragma once

#include "engine/host/Host.h"

namespace hosts {

// The game's host calls on a phone: each looks the static method up on the class, by name and
// the signature of a method that takes and returns nothing, and calls it once. A class or a
// method that is not there means no call, and no Java exception is left pending; nor is one
// the method throws.
class JniHost : public engine::Host {
public:
    static constexpr const char* kSignature = "()V";

    bool callStaticVoid(const std::string& classPath, const std::string& method) override;
};

} // namespace hosts

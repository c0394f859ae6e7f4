#pragma once

#include <string>

namespace engine {

// The game's calls to the program that hosts it: static methods without arguments or result,
// looked up by class path, name and signature.
class Host {
public:
    virtual ~Host() = default;

    // The host in use; nullptr (no calls) until one is installed.
    static Host* current();
    static void install(Host* host);

    // Calls the method once; false, and no call, when it cannot be found.
    virtual bool callStaticVoid(const std::string& classPath, const std::string& method,
                                const std::string& signature) = 0;
};

} // namespace engine

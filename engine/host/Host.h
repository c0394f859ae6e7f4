#pragma once

#include <string>

namespace engine {

// The game's calls to the program that hosts it: static methods without arguments or result,
// looked up by class path and name. How a method is found is the host's business (the JNI host
// asks the Java class for the name with the signature of a method that takes and returns
// nothing).
class Host {
public:
    virtual ~Host() = default;

    // The host in use; nullptr (no calls) until one is installed.
    static Host* current();
    static void install(Host* host);

    // Calls the method once; false, and no call, when it cannot be found.
    virtual bool callStaticVoid(const std::string& classPath, const std::string& method) = 0;
};

} // namespace engine

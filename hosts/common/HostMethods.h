#pragma once

#include <string>

namespace hosts {

// The host methods the game may call, each taking nothing and returning nothing. A host
// without a Java class "finds" a method, as the Java host's lookup would, only by one of these
// names.
bool isHostMethod(const std::string& method);

// Why a host whose class is `hostClassPath` does not find the method asked for, in one line;
// empty when it finds it. Like a Java host's lookup, it looks only in
// its own class, so a game built with another class path finds nothing.
std::string missingHostMethod(const std::string& hostClassPath, const std::string& classPath,
                              const std::string& method);

} // namespace hosts

#pragma once

#include <string>

namespace hosts {

// The host methods the game may call, each taking nothing and returning nothing. A host
// without a Java class "finds" a method, as the Java host's lookup would, only by one of these
// names.
bool isHostMethod(const std::string& method);

} // namespace hosts

#pragma once

#include <string>

namespace hosts {

// The host methods the game may call, each taking nothing and returning nothing. A host
// "finds" a method, as a Java host's lookup would, only by one of these names with the
// signature "()V".
bool isHostMethod(const std::string& method, const std::string& signature);

} // namespace hosts

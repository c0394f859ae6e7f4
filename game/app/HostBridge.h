#pragma once

#include <string>

// Calls one static method of the host's class (no arguments, no result). A method the host
// lacks, or no host at all, means no call.
void callHostMethod(const std::string& method);

// The class whose static methods are called; a setting of the build.
const char* hostClassPath();

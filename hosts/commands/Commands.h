#pragma once

#include <string>
#include <vector>

// The program's commands. Each takes the arguments after its name and returns the exit status.
int runDesktop(const std::vector<std::string>& args);
int runScript(const std::vector<std::string>& args);
int runDeal(const std::vector<std::string>& args);
int runSolve(const std::vector<std::string>& args);

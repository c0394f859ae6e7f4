#pragma once

#include "hosts/common/HostedProgram.h"

#include <ostream>
#include <string>
#include <vector>

namespace hosts {

// `tableau [--window WxH] [--resources DIR] [--data-dir DIR]`: the program in a window of
// WxH points (800x480 unless told), until the window is closed or the program ends itself.
// Without --window the window opens where and as large as it was left (window.txt in the data
// folder), when a display still takes it.
// Exit status: 0 after a normal end, 1 when there is no display or no window can be opened,
// 2 for a wrong command line.
int runDesktopProgram(const std::vector<std::string>& args, const HostedProgram& program,
                      std::ostream& err);

} // namespace hosts

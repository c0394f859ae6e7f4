#pragma once

#include "hosts/common/HostedProgram.h"
#include "hosts/script/ScriptCommands.h"

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace hosts {

class ScriptSession;

// `tableau script FILE [--window WxH] [--resources DIR] [--data-dir DIR]`: reads and checks
// the whole script first, then runs it on a new ScriptSession. `addFields` adds the
// program's own dump fields to the session; `commands` are the program's own commands. Exit
// status: 0 done, 1 the run failed (a step, or the program could not start), 2 the command
// line or the script is wrong (a missing file, a line that is not a command: "line N:
// <reason>").
//
// FILE "-" reads the script from `in` line by line instead, as runScriptConsole says.
int runScriptProgram(const std::vector<std::string>& args, const HostedProgram& program,
                     const std::function<void(ScriptSession&)>& addFields,
                     const ScriptCommands& commands, std::istream& in, std::ostream& out,
                     std::ostream& err);

} // namespace hosts

#pragma once

#include "hosts/script/ScriptCommands.h"

#include <istream>
#include <ostream>

namespace hosts {

class ScriptSession;

// `tableau script -`: the script language read from a stream, each line carried out as soon
// as it arrives, so that another program can drive the game and read every dump (flushed at
// once) before it sends its next gesture. A line that is not understood, or whose step fails,
// prints "line N: <reason>" to `err` and is skipped; the session goes on. It ends at the end
// of the stream, at `quit`, or when the program ends itself.
//
// Exit status: 0 when every line ran, 2 when some line was not understood, else 1 when some
// step failed.
int runScriptConsole(ScriptSession& session, const ScriptCommands* commands, std::istream& in,
                     std::ostream& out, std::ostream& err);

} // namespace hosts

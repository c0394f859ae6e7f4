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
// of the stream, at `quit`, or when the program ends itself. The lines go through one
// ScriptParser, so a `together` block may span lines: its event is carried out at its `end`,
// a wrong line inside it is skipped and the block stays open, and a stream that ends inside
// it is a wrong line.
//
// Exit status: 0 when every line ran, 2 when some line was not understood, else 1 when some
// step failed.
int runScriptConsole(ScriptSession& session, const ScriptCommands* commands, std::istream& in,
                     std::ostream& out, std::ostream& err);

} // namespace hosts

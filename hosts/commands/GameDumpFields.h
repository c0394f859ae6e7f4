#pragma once

namespace hosts {
class ScriptSession;
}

// The game's fields of the script host's dump: the settings it keeps, the labels and buttons of
// every screen, and while a play screen runs its table (null on other screens).
void addGameDumpFields(hosts::ScriptSession& session);

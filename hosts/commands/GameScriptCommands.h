#pragma once

#include "hosts/script/ScriptCommands.h"

// The game's commands of the script language:
//   play N                         what the deal selection's Start does for deal N (1 to
//                                  1000000): the saved game given up and counted, deal N dealt
//   continue                       what the main menu's Continue does: the saved game restored
//   setting int|bool|string KEY VALUE
//                                  writes one key of the settings store, then flushes it (a
//                                  fixture). A bool is true or false; a string is the rest of
//                                  the line as written, `#` included, without the blanks
//                                  around it.
//   rewind-wait                    runs frames until the play screen's rewind has answered
//                                  (it searches in real time); fails after 10 s
hosts::ScriptCommands gameScriptCommands();

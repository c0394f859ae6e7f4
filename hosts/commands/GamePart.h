#pragma once

// The program that draws and plays: tableau-play, in the folder of the running program.
constexpr const char* gamePartName = "tableau-play";

// Replaces this process with the game part, given the same arguments; returns only when it
// cannot be started, after saying why on standard error, with status 127 as a shell would.
int startGamePart(char** argv);

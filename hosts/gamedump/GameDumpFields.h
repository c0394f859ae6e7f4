#pragma once

#include "hosts/dump/DumpSubject.h"

// The game's fields of a host's dump: the settings it keeps, the labels and buttons of every
// screen, and while a play screen runs its table (null on other screens).
void addGameDumpFields(const hosts::DumpSubject& subject);

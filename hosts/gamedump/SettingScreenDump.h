#pragma once

#include "hosts/dump/DumpSubject.h"

// The dump fields of the settings screen: "angle", the colour disc's angle in degrees, and
// "theme", the colour it selects (0 green to 4 red); both null while another screen runs.
void addSettingScreenFields(const hosts::DumpSubject& subject);

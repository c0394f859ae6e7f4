#pragma once

namespace hosts {
class ScriptSession;
}

// The dump fields of the settings screen: "angle", the colour disc's angle in degrees, and
// "theme", the colour it selects (0 green to 4 red); both null while another screen runs.
void addSettingScreenFields(hosts::ScriptSession& session);

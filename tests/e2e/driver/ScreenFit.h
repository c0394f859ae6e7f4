#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// What a player would call a broken layout in one dump line, for a window of `width` x
// `height` points: a button or a text that reaches outside the window, two enabled buttons that
// cover each other, two texts that run into each other, or a text under an enabled button.
// Empty when the screen fits. A disabled button does not count for overlaps: one under a
// question's panel is hidden by it. Pictures keep clear margins around their faces and a
// label's box its line spacing, so for overlaps each box counts without a tenth of its width
// and height on every side: two boxes may reach into each other's margins, not faces.
std::vector<std::string> layoutFaults(const nlohmann::json& dump, double width, double height);

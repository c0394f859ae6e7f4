#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hosts {

// The options both hosts take: `--window WxH` (points), `--resources DIR`, `--data-dir DIR`.
// Anything else that does not start with "--" is a positional argument (the script file).
struct HostOptions {
    engine::Size window;
    std::optional<std::filesystem::path> resources;
    std::optional<std::filesystem::path> dataDir;
    std::vector<std::string> positional;
};

struct ParsedOptions {
    HostOptions options;
    // Empty when the arguments were understood; else one line saying what is wrong.
    std::string error;
};

ParsedOptions parseHostOptions(const std::vector<std::string>& args, engine::Size defaultWindow);

// "WxH" with two positive whole numbers, e.g. "800x480"; nothing for anything else.
std::optional<engine::Size> parseWindowSize(const std::string& text);

} // namespace hosts

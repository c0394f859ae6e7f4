/*
 * Turns command-line arguments into host options, stopping at the first one it cannot accept and
 * leaving the reason in the result. Options read before that stay filled in, so a caller must look
 * at the error before using them.
 */
#include "hosts/common/HostOptions.h"

#include <charconv>

namespace hosts {

namespace {

constexpr int kMaxWindowSide = 8192;

// A whole number from 1 to 8192: twice the widest screen the game lays out for; one
// screenshot of a larger window would take gigabytes.
std::optional<int> parseSide(std::string_view text) {
    // from_chars takes no leading space or plus sign and reports overflow as an error. Checking
    // that it stopped at the end of the text refuses trailing characters such as the pt in 480pt.
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > kMaxWindowSide) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<engine::Size> parseWindowSize(const std::string& text) {
    // Splits at the first x only: 800x480x2 leaves 480x2 as the height, which parseSide refuses.
    auto x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    auto width = parseSide(std::string_view(text).substr(0, x));
    auto height = parseSide(std::string_view(text).substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return engine::Size{static_cast<float>(*width), static_cast<float>(*height)};
}

ParsedOptions parseHostOptions(const std::vector<std::string>& args, engine::Size defaultWindow) {
    ParsedOptions parsed;
    parsed.options.window = defaultWindow;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A single dash is not enough to make an option, so - is kept as a positional argument.
        if (arg.rfind("--", 0) != 0) {
            parsed.options.positional.push_back(arg);
            continue;
        }
        if (arg != "--window" && arg != "--resources" && arg != "--data-dir") {
            parsed.error = "unknown option " + arg;
            return parsed;
        }
        if (i + 1 == args.size()) {
            parsed.error = arg + " needs a value";
            return parsed;
        }
        // The next argument is taken as the value even if it starts with two dashes. When an
        // option is repeated, the last value wins.
        const std::string& value = args[++i];
        // An empty window size goes on to the size check below, whose message suits it better.
        if (value.empty() && arg != "--window") {
            parsed.error = arg + " names no folder: the name is empty";
            return parsed;
        }
        if (arg == "--window") {
            auto size = parseWindowSize(value);
            if (!size) {
                parsed.error = "--window wants WxH in points, e.g. 800x480, each side at most " +
                               std::to_string(kMaxWindowSide) + ", not " + value;
                return parsed;
            }
            parsed.options.window = *size;
        } else if (arg == "--resources") {
            parsed.options.resources = value;
        } else {
            parsed.options.dataDir = value;
        }
    }
    return parsed;
}

} // namespace hosts

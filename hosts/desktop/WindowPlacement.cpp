/*
 * Keeps the window's frame and full-screen flag as one line of text and decides whether a stored
 * frame still suits the displays. Reading accepts only a complete line with plausible numbers, and
 * writing goes through a second file. Failures are logged and returned as values, so the caller
 * can fall back to a default.
 */
#include "hosts/desktop/WindowPlacement.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace hosts {

namespace {

constexpr int kLargestSide = 100000;

// The limits also keep sums of position and size small: x + width stays below 200000, far from
// overflowing an int.
bool sensible(const WindowPlacement& placement) {
    const DesktopRect& f = placement.frame;
    return f.width > 0 && f.height > 0 && f.width <= kLargestSide && f.height <= kLargestSide &&
           f.x > -kLargestSide && f.x < kLargestSide && f.y > -kLargestSide && f.y < kLargestSide;
}

} // namespace

// Shared edges count as inside, so a frame exactly as large as the display is contained.
bool DesktopRect::contains(const DesktopRect& other) const {
    return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
           other.y + other.height <= y + height;
}

std::filesystem::path windowPlacementFile(const std::filesystem::path& dataDir) {
    return dataDir / "window.txt";
}

// Five numbers on a line; anything longer is not one of ours.
constexpr std::size_t kMaxPlacementBytes = 256;

std::optional<WindowPlacement> readWindowPlacement(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is no error and gives no warning, unlike one that cannot be read or
    // understood.
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    std::optional<std::string> text =
        engine::FileUtils::readFile(file.string(), kMaxPlacementBytes);
    // Unreadable text becomes an empty line, which fails the parsing below and so takes the same
    // warning path.
    std::string line = text ? text->substr(0, text->find('\n')) : std::string();
    std::istringstream fields(line);
    WindowPlacement placement;
    int fullScreen = -1;
    std::string rest;
    fields >> placement.frame.x >> placement.frame.y >> placement.frame.width >>
        placement.frame.height >> fullScreen;
    // Anything after the fifth number makes the line invalid: "10 20 800 600 0" is read, "10 20
    // 800 600 0 5" is refused.
    bool read = !fields.fail() && !(fields >> rest) && (fullScreen == 0 || fullScreen == 1);
    placement.fullScreen = fullScreen == 1;
    if (!read || !sensible(placement)) {
        engine::Log::warning("desktop: ", file.string(),
                             " is not a window placement; the window opens at its default size");
        return std::nullopt;
    }
    return placement;
}

bool writeWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement) {
    std::filesystem::path fresh = file;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        const DesktopRect& f = placement.frame;
        out << f.x << ' ' << f.y << ' ' << f.width << ' ' << f.height << ' '
            << (placement.fullScreen ? 1 : 0) << '\n';
        // Closing writes out what is buffered, so a full disk shows in the check that follows and
        // the old file is left alone.
        out.close();
        if (!out) {
            engine::Log::warning("desktop: cannot write ", fresh.string(),
                                 "; the window's place is not kept");
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(fresh, file, error);
    if (error) {
        engine::Log::warning("desktop: cannot replace ", file.string(), ": ", error.message(),
                             "; the window's place is not kept");
        std::filesystem::remove(fresh, error);
        return false;
    }
    return true;
}

// On a single 1920 by 1080 display at 0,0, an 800 by 600 frame at x 1500 ends at 2300: its size
// fits but its place does not, so the flag is false. No displays at all gives nothing.
std::optional<RestoredPlacement> fitToDisplays(const WindowPlacement& stored,
                                               const std::vector<DesktopRect>& displays) {
    bool sizeFits = false;
    for (const DesktopRect& display : displays) {
        if (display.contains(stored.frame)) {
            return RestoredPlacement{stored, true};
        }
        sizeFits = sizeFits ||
                   (stored.frame.width <= display.width && stored.frame.height <= display.height);
    }
    if (sizeFits) {
        return RestoredPlacement{stored, false};
    }
    engine::Log::info("desktop: the stored window size fits no display; it opens at its default");
    return std::nullopt;
}

} // namespace hosts

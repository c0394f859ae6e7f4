#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace hosts {

// A rectangle in the desktop's coordinates (SDL's window coordinates, y down).
struct DesktopRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool contains(const DesktopRect& other) const;
    friend bool operator==(const DesktopRect&, const DesktopRect&) = default;
};

// Where the window was and how big, outside full screen, and whether it was full screen:
// kept in the data folder when the window closes and used again at the next start.
struct WindowPlacement {
    DesktopRect frame;
    bool fullScreen = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The file in the data folder that keeps it.
std::filesystem::path windowPlacementFile(const std::filesystem::path& dataDir);

// Nothing when the file is missing; nothing, said in the log, when it is not one line of
// "x y width height fullscreen" with a size of 1 to 100000 and fullscreen 0 or 1.
std::optional<WindowPlacement> readWindowPlacement(const std::filesystem::path& file);
// Written whole to a new file that then takes the old one's name, so a crash leaves the old
// one or the new one; false, said in the log, when it cannot be written.
bool writeWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement);

// What of a stored placement the displays there are now can take: all of it when the frame
// lies inside one display; its size alone (the window is centred) when only that fits one;
// nothing when the window is larger than every display.
struct RestoredPlacement {
    WindowPlacement placement;
    bool keepsPosition = false;
};
std::optional<RestoredPlacement> fitToDisplays(const WindowPlacement& stored,
                                               const std::vector<DesktopRect>& displays);

} // namespace hosts

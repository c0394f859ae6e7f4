/*
 * Checks how a window's frame is written to a small text file, read back and fitted to the
 * displays present at the next start. Reading gives nothing for a missing, damaged or oversized
 * file, and fitting gives nothing for a frame too large for the displays; the window then opens at
 * the size the caller asks for. The last test takes the whole path with windows of SDL's offscreen
 * driver.
 */
#include "hosts/desktop/WindowPlacement.h"

#include "engine/base/LogRecorder.h"
#include "engine/files/TemporaryDirectory.h"
#include "hosts/desktop/DesktopWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace hosts {
namespace {

class WindowPlacementFile : public ::testing::Test {
protected:
    WindowPlacementFile() : file(windowPlacementFile(dir.path())) {}
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before a test reads it.
    void write(const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

    // Must stay declared before `file`, whose initialiser uses its path: members are made in the
    // order of declaration.
    engine::TemporaryDirectory dir;
    std::filesystem::path file;
    engine::LogRecorder log;
};

TEST_F(WindowPlacementFile, WrittenPlacementsReadBackAndAMissingFileIsNone) {
    EXPECT_FALSE(readWindowPlacement(file));
    EXPECT_TRUE(log.lines().empty()) << "a first start is no fault";
    // The negative x has to survive the trip, since a display to the left of the main one has
    // negative coordinates.
    for (WindowPlacement placement : {WindowPlacement{{-40, 30, 900, 600}, false},
                                      WindowPlacement{{2000, 0, 640, 480}, true}}) {
        ASSERT_TRUE(writeWindowPlacement(file, placement));
        EXPECT_EQ(readWindowPlacement(file), placement);
    }
}

TEST_F(WindowPlacementFile, DamagedFilesAreIgnoredAndSaidInTheLog) {
    // A good line has x, y, width, height and a flag of 0 or 1. These have too few fields or too
    // many, a width of zero, a negative height, a flag of 2, a height out of range or a letter
    // within a number.
    for (const char* text :
         {"", "garbage", "10 20 800", "10 20 800 480 0 extra", "10 20 0 480 0", "10 20 800 -3 0",
          "10 20 800 480 2", "10 20 800 999999999 0", "10 20 80x 480 0"}) {
        SCOPED_TRACE(text);
        write(text);
        // Cleared so that each text has to bring its own warning.
        log.clear();
        EXPECT_FALSE(readWindowPlacement(file));
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "is not a window placement"));
    }
}

// A link to an endless device, or a line that never ends, is read only as far as a placement
// can reach.
TEST_F(WindowPlacementFile, FilesLargerThanAPlacementAreNotReadToTheirEnd) {
    // A whole placement comes first and only blanks follow, so the warning has to be about the
    // size and not about the form.
    write("10 20 800 480 0" + std::string(1 << 20, ' '));
    EXPECT_FALSE(readWindowPlacement(file));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "bytes it may hold"));
    std::filesystem::remove(file);
    // Reading it never comes to an end, and a device has no useful file size to check beforehand,
    // so the limit must hold while reading.
    std::filesystem::create_symlink("/dev/zero", file);
    log.clear();
    EXPECT_FALSE(readWindowPlacement(file));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "bytes it may hold"));
}

TEST_F(WindowPlacementFile, AnUnwritableFolderKeepsNothingAndSaysSo) {
    EXPECT_FALSE(writeWindowPlacement(dir.path() / "missing" / "window.txt", {{0, 0, 10, 10}}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "not kept"));
}

// `restored` says whether a fit comes back at all; `keepsPosition` is looked at only when one
// does.
struct FitCase {
    const char* what;
    DesktopRect frame;
    bool restored;
    bool keepsPosition;
};

TEST(WindowPlacementFit, AStoredFrameIsKeptWhereTheDisplaysCanTakeIt) {
    const std::vector<DesktopRect> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // The size has to fit a single display: 2000 is wider than 1920 although the two span 3200,
    // and 1100 is taller than 1080. A frame from 1800 to 2600 crosses the border at 1920, so it
    // keeps its size but not its position.
    const FitCase cases[] = {
        {"inside the first", {100, 100, 800, 480}, true, true},
        {"inside the second", {2000, 50, 1200, 900}, true, true},
        {"across the two", {1800, 0, 800, 480}, true, false},
        {"on a display unplugged since", {4000, 0, 800, 480}, true, false},
        {"the whole first display", {0, 0, 1920, 1080}, true, true},
        {"taller than both", {0, 0, 1000, 1100}, false, false},
        {"wider than both", {0, 0, 2000, 500}, false, false},
    };
    engine::LogRecorder log;
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<RestoredPlacement> fit = fitToDisplays({c.frame, false}, displays);
        ASSERT_EQ(fit.has_value(), c.restored);
        if (fit) {
            EXPECT_EQ(fit->keepsPosition, c.keepsPosition);
            // The frame comes back unchanged even when its position is not to be kept, so a caller
            // must look at the flag before using x and y.
            EXPECT_EQ(fit->placement.frame, c.frame);
        }
    }
    EXPECT_FALSE(fitToDisplays({{0, 0, 10, 10}, false}, {}));
}

// Keeps a window of the offscreen driver to the end of the process, where the leak checker
// sees it held: destroying one leaves the GL driver's allocations behind (see DesktopLoopTest).
DesktopWindow* keptOpen(std::unique_ptr<DesktopWindow> window) {
    // A plain static vector would destroy its windows at exit, so the vector itself is on the heap
    // and never deleted.
    static std::vector<std::unique_ptr<DesktopWindow>>* kept =
        new std::vector<std::unique_ptr<DesktopWindow>>;
    kept->push_back(std::move(window));
    // Stays good when the vector grows: the owning pointers move, the windows do not.
    return kept->back().get();
}

// The window in SDL's offscreen driver: closed with a size and reopened from the file, as
// at the next start.
TEST(WindowPlacementRestart, TheStoredSizeSurvivesARestartUnlessNoDisplayFitsIt) {
    // Needed only while video starts, so it is unset again right after.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    ASSERT_TRUE(DesktopWindow::startVideo(&error)) << error;
    unsetenv("SDL_VIDEODRIVER");
    std::vector<DesktopRect> displays = DesktopWindow::displays();
    ASSERT_FALSE(displays.empty());
    engine::TemporaryDirectory dir;
    ASSERT_TRUE(dir.made()) << dir.error();
    std::filesystem::path file = windowPlacementFile(dir.path());

    DesktopWindow* first =
        keptOpen(DesktopWindow::open({800, 480}, readWindowPlacement(file), &error));
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(first->windowSize(), (engine::Size{800, 480}));
    // Laid out from the display's own origin, so it fits on any first display of at least 650 x
    // 420.
    WindowPlacement resized{{displays[0].x + 10, displays[0].y + 20, 640, 400}, false};
    ASSERT_TRUE(writeWindowPlacement(file, resized));

    DesktopWindow* second =
        keptOpen(DesktopWindow::open({800, 480}, readWindowPlacement(file), &error));
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(second->windowSize(), (engine::Size{640, 400}));
    EXPECT_EQ(second->placement(), resized);
    // Stores what the window itself reports, so that a frame does not drift from one restart to
    // the next.
    ASSERT_TRUE(writeWindowPlacement(file, second->placement()));
    EXPECT_EQ(readWindowPlacement(file), resized);

    WindowPlacement huge{{0, 0, displays[0].width + 5000, displays[0].height + 5000}, false};
    ASSERT_TRUE(writeWindowPlacement(file, huge));
    DesktopWindow* third =
        keptOpen(DesktopWindow::open({800, 480}, readWindowPlacement(file), &error));
    ASSERT_TRUE(third) << error;
    EXPECT_EQ(third->windowSize(), (engine::Size{800, 480}));
}

} // namespace
} // namespace hosts

/*
 * Takes the desktop program from its command line to its exit status. runDesktopProgram checks the
 * options, starts the video, takes the lock on the data folder and opens the window, in that
 * order; wrong options, no display, a folder in use or no window end the start with a message on
 * err. runWindow then builds the store, audio, host, Director and services before the application,
 * runs the loop, and afterwards ends scenes, application and store in a fixed order. The lock
 * belongs to runDesktopProgram, so it outlasts the window and all that runWindow does.
 */
#include "hosts/desktop/DesktopProgram.h"

#include "engine/base/StreamLogSink.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "hosts/common/DataDirectory.h"
#include "hosts/common/DataFolderLock.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/HostPaths.h"
#include "hosts/common/InstalledServices.h"
#include "hosts/common/PictureDensity.h"
#include "hosts/common/ResourceCheck.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/DesktopLoop.h"
#include "hosts/desktop/DesktopWindow.h"
#include "hosts/desktop/HangUp.h"
#include "hosts/desktop/SdlMixerAudio.h"

#include <algorithm>
#include <cstdlib>

namespace hosts {

namespace {

constexpr const char* kUsage =
    "usage: tableau [--deal N] [--window WxH] [--resources DIR] [--data-dir DIR]";

// The folder given in the options wins, but value_or evaluates its argument either way, so the
// environment is read in both cases. getenv gives null for an unset variable, and that null is
// passed on as it is.
std::filesystem::path dataDirectory(const HostOptions& options) {
    return options.dataDir.value_or(
        desktopDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

std::unique_ptr<engine::SettingsStore> openStore(const std::filesystem::path& dir,
                                                 std::ostream& err) {
    std::string error;
    std::unique_ptr<engine::SettingsStore> store = openSettingsIn(dir, &error);
    if (!error.empty()) {
        // The game still runs; only nothing it records outlives the window.
        err << "tableau: " << error << "; records and settings will not be kept\n";
    }
    // Handed back with or without an error, so that the caller goes on the same way; runWindow
    // flushes it at the end.
    return store;
}

// The application and the Director, ended in the order that keeps each scene's exit inside a
// living application: scenes first, then the application.
int runWindow(DesktopWindow& window, const HostOptions& options, const HostedProgram& program,
              std::ostream& err) {
    std::filesystem::path resources = options.resources.value_or(defaultResourceDirectory());
    warnWithoutResources(resources, err);
    window.setIcon(resources / "icon.png");
    std::unique_ptr<engine::SettingsStore> store = openStore(dataDirectory(options), err);
    SdlMixerAudio audio;
    DesktopHost host(err, program.hostClassPath);
    // Held by pointer so that it can be ended by hand before the application, which is declared
    // later and would otherwise be destroyed first.
    auto director = std::make_unique<engine::Director>(window.windowSize());
    fitPicturesTo(*director, window.drawableSize());
    InstalledServices services({store.get(), &audio, &host, resources});
    std::unique_ptr<engine::Application> app = program.makeApplication();
    if (!app || !app->applicationDidFinishLaunching()) {
        err << "tableau: the program did not start\n";
        // Scenes end while app is still there; app itself goes when the function returns.
        director.reset();
        return 1;
    }
    // The loop is a temporary: it and the canvas it owns are gone at the end of this statement,
    // while the window and its GL context still exist.
    DesktopLoop(window, *director, *app).run();
    // The data folder exists by now unless it cannot be made, which the store said already.
    if (std::filesystem::is_directory(dataDirectory(options))) {
        writeWindowPlacement(windowPlacementFile(dataDirectory(options)), window.placement());
    }
    director.reset();
    app.reset();
    // Comes last so that anything the scenes or the application record while they end is flushed
    // too.
    store->flush();
    return 0;
}

} // namespace

int runDesktopProgram(const std::vector<std::string>& args, const HostedProgram& program,
                      std::ostream& err) {
    engine::StreamLogSink logSink(err);
    engine::ScopedLogSink installedLog(&logSink);
    ParsedOptions parsed = parseHostOptions(args, {800, 480});
    // The parser's own error is shown first; without one, a positional argument "foo" gives
    // "tableau: unknown command foo".
    if (!parsed.error.empty() || !parsed.options.positional.empty()) {
        err << "tableau: "
            << (parsed.error.empty() ? "unknown command " + parsed.options.positional.front()
                                     : parsed.error)
            << "\n"
            << kUsage << "\n       tableau script FILE | deal N | solve N | --help\n";
        return 2;
    }
    // Only a folder named on the command line stops the start here; the default one is checked in
    // runWindow, which warns and goes on.
    if (parsed.options.resources && !warnWithoutResources(*parsed.options.resources, err)) {
        return 2;
    }
    std::string error;
    bool video = DesktopWindow::startVideo(&error);
    // SDL can start on a driver that draws off screen, for instance when SDL_VIDEODRIVER names
    // one; that is treated as having no display.
    if (video && !DesktopWindow::showsWindows(DesktopWindow::videoDriver())) {
        video = false;
        error =
            std::string("SDL's ") + DesktopWindow::videoDriver() + " video driver shows no window";
    }
    if (!video) {
        err << "tableau: no display to open a window on (" << error
            << "); to run without one: tableau script FILE\n";
        return 1;
    }
    quitOnHangUp();
    // A folder that cannot be made is said when the store opens; one in use stops the start.
    std::unique_ptr<DataFolderLock> lock;
    // The lock is tried only if the folder could be prepared; otherwise lock stays null and the
    // start goes on without it.
    if (prepareDataDirectory(dataDirectory(parsed.options), &error) &&
        !(lock = DataFolderLock::take(dataDirectory(parsed.options), &error))) {
        err << "tableau: " << error << '\n';
        return 1;
    }
    // A size asked for on the command line wins over the one kept from the last time.
    bool sizeAsked = std::find(args.begin(), args.end(), "--window") != args.end();
    // With --window the whole stored placement is left out, so its position and full-screen state
    // are dropped along with its size.
    std::unique_ptr<DesktopWindow> window = DesktopWindow::open(
        parsed.options.window,
        sizeAsked ? std::nullopt
                  : readWindowPlacement(windowPlacementFile(dataDirectory(parsed.options))),
        &error);
    if (!window) {
        err << "tableau: cannot open a GL ES 2 window: " << error << '\n';
        return 1;
    }
    return runWindow(*window, parsed.options, program, err);
}

} // namespace hosts

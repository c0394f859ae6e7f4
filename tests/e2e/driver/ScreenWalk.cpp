// Walks every screen of the game by its buttons on `tableau script -` at one window size and
// fails when a screen does not fit the window (see ScreenFit.h): the first help, the menu and
// its reset question, the settings, the deal selection with the longest number, the help's
// demonstration and pages, the first table under its demonstration, the table, the pause
// screen and its question, the menu with a game to continue, the win screen and the lose panel.
//
//   e2e_screen_walk TABLEAU RESOURCES WORK WxH
//
// A picture of each screen lands in WORK, named after it.
#include "EndedTables.h"
#include "ScreenFit.h"
#include "ScriptProcess.h"
#include "TableDriver.h"

#include <filesystem>
#include <iostream>

namespace {

struct Window {
    double width = 0;
    double height = 0;
};

class ScreenWalk {
public:
    ScreenWalk(TableDriver& driver, Window window) : driver_(driver), window_(window) {}

    // Checks the screen now shown, which must be the scene named, and takes its picture.
    bool check(const std::string& screen, const std::string& scene) {
        std::optional<TableDriver::Json> state = driver_.dump();
        if (!state) {
            return false;
        }
        if (!sceneHolds(*state, scene)) {
            return driver_.fail(screen + ": the scene is " + (*state)["scene"].dump());
        }
        for (const std::string& fault : layoutFaults(*state, window_.width, window_.height)) {
            std::cerr << screen << ": " << fault << '\n';
            ++faults_;
        }
        return driver_.screenshot(screen + ".png");
    }
    bool steps(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            if (!driver_.send(line)) {
                return false;
            }
        }
        return true;
    }
    bool press(const std::string& picture) { return driver_.pressButton(picture); }
    int faults() const { return faults_; }

private:
    TableDriver& driver_;
    Window window_;
    int faults_ = 0;
};

bool walkMenus(ScreenWalk& walk) {
    return walk.steps({"wait 1.2"}) && walk.check("first-help", "PWKMainLayer") &&
           walk.press("help_btn_skip_normal") && walk.check("menu", "PWKMainLayer") &&
           walk.press("homepage_btn_reset_normal") && walk.check("reset", "PWKMainLayer") &&
           walk.steps({"back", "frames 2"}) && walk.press("homepage_btn_setting_normal") &&
           walk.steps({"wait 2"}) && walk.check("settings", "PWKSettingLayer") &&
           walk.press("setting_btn_back_normal") && walk.press("homepage_btn_select_normal") &&
           walk.check("select", "PWKSelectGameLayer") &&
           walk.steps(
               {"key 1", "key 0", "key 0", "key 0", "key 0", "key 0", "key 0", "frames 2"}) &&
           walk.check("select-longest", "PWKSelectGameLayer") &&
           walk.press("selectedgame_btn_back_normal") && walk.press("homepage_btn_help_normal") &&
           walk.check("help-demo", "PWKHelpLayer") && walk.steps({"tap 1 1", "frames 2"}) &&
           walk.check("help-pages", "PWKHelpLayer") && walk.press("selectedgame_btn_back_normal");
}

bool walkTable(ScreenWalk& walk) {
    return walk.press("homepage_btn_newgame_normal") && walk.steps({"frames 2"}) &&
           walk.check("first-game", "PWKHelpLayer") && walk.steps({"tap 1 1", "wait 3"}) &&
           walk.check("table", "PWKPlayLayer") && walk.press("play_btn_pause_normal") &&
           walk.check("pause", "PWKGamePauseLayer") && walk.press("pause_btn_newgame_normal") &&
           walk.check("pause-question", "PWKGamePauseLayer") && walk.steps({"back", "frames 2"}) &&
           walk.press("pause_btn_saveexit_normal") && walk.check("menu-continue", "PWKMainLayer");
}

bool walkEnds(ScreenWalk& walk) {
    return walk.steps({"setting int game_current_play_num 5",
                       std::string("setting string game_data ") + endedTables::won, "continue",
                       "wait 4"}) &&
           walk.check("win", "PWKGameWinLayer") && walk.press("gameover_btn_menu_normal") &&
           walk.steps({std::string("setting string game_data ") + endedTables::lost, "continue",
                       "wait 2"}) &&
           walk.check("lose", "PWKPlayLayer");
}

int run(const std::string& tableau, const std::string& resources, const std::string& work,
        const std::string& size) {
    Window window;
    std::size_t x = size.find('x');
    if (x == std::string::npos) {
        std::cerr << "a window size is WxH, not " << size << '\n';
        return 2;
    }
    window.width = std::stod(size.substr(0, x));
    window.height = std::stod(size.substr(x + 1));
    // A fresh install every run: the walk starts on the first help.
    std::filesystem::remove_all(work + "/data");
    ScriptProcess program({tableau, "script", "-", "--resources", resources, "--data-dir",
                           work + "/data", "--window", size});
    if (!program.running()) {
        std::cerr << "cannot start " << tableau << '\n';
        return 1;
    }
    TableDriver driver(program, work);
    ScreenWalk walk(driver, window);
    bool walked = walkMenus(walk) && walkTable(walk) && walkEnds(walk) && driver.send("quit");
    int status = program.finish();
    if (!walked || !driver.error().empty()) {
        std::cerr << "at " << size << ": " << driver.error() << '\n';
        return 1;
    }
    if (status != 0) {
        std::cerr << "the program ended with status " << status << '\n';
        return 1;
    }
    if (walk.faults() > 0) {
        std::cerr << walk.faults() << " layout faults at " << size << '\n';
        return 1;
    }
    std::cout << "every screen fits at " << size << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: e2e_screen_walk TABLEAU RESOURCES WORK WxH\n";
        return 2;
    }
    return run(argv[1], argv[2], argv[3], argv[4]);
}

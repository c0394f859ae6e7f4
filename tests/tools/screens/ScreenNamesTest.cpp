// Every picture the menu and dialog screens ask for by logical name is in the pack, with its
// complete frame sets: a missing name leaves an empty element on the screen and nothing says so.

#include "tools/assetgen/Manifest.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace assetgen {
namespace {

// The third state is added only on request, so a stem listed without it is not expected to have an
// "_unselected" picture.
std::vector<std::string> buttons(const std::string& stem, bool withUnselected = false) {
    std::vector<std::string> names{stem + "_normal", stem + "_selected"};
    if (withUnselected) names.push_back(stem + "_unselected");
    return names;
}

// Both ends are included and the numbers are not padded: "gameover_bg_youwin0" with 1 to 6 gives
// "gameover_bg_youwin01_normal" up to "gameover_bg_youwin06_normal", the zero coming from the
// prefix. A `first` above `last` gives an empty list.
std::vector<std::string> numbered(const std::string& before, int first, int last,
                                  const std::string& after) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(before + std::to_string(i) + after);
    return names;
}

// The groups are nested lists so that literal names and the results of `buttons` and `numbered`
// can stand side by side; `name` serves only the failure message.
struct Screen {
    const char* name;
    std::vector<std::vector<std::string>> groups;
};

// The list is kept by hand, and a picture is checked only if it is named here, so a new name needs
// an entry. Names are compared letter for letter: the back button of the deal selection begins
// with "selectedgame_", its neighbours with "selectgame_".
std::vector<Screen> screens() {
    return {
        {"main menu",
         {{"homepage_bg_desk_normal"},
          buttons("homepage_btn_reset"),
          buttons("homepage_btn_continue", true),
          buttons("homepage_btn_newgame"),
          buttons("homepage_btn_gameoverrate"),
          buttons("homepage_btn_more"),
          buttons("homepage_btn_setting"),
          buttons("homepage_btn_help"),
          buttons("homepage_btn_select"),
          {"reset_bg_desk_normal"},
          buttons("reset_btn_ok"),
          buttons("reset_btn_cancel")}},
        {"deal selection",
         {{"selectgame_bg_desk_normal"},
          buttons("selectgame_btn_start", true),
          numbered("selectgame_btn_", 0, 9, "_normal"),
          numbered("selectgame_btn_", 0, 9, "_selected"),
          buttons("selectgame_btn_random"),
          buttons("selectgame_btn_easy"),
          buttons("selectgame_btn_clear"),
          buttons("selectedgame_btn_back")}},
        {"settings",
         {{"setting_turntable_down_normal", "setting_turntable_up_normal",
           "setting_decoration_arrow_normal", "setting_desk_up_normal",
           "setting_decoration_poker_normal"},
          buttons("setting_btn_music"),
          buttons("setting_btn_back")}},
        {"pause",
         {{"pause_bg_desk_normal"},
          buttons("pause_btn_resume"),
          buttons("pause_btn_newgame"),
          buttons("pause_btn_saveexit"),
          {"newgame_bg_desk_normal"},
          buttons("newgame_btn_ok"),
          buttons("newgame_btn_cancel")}},
        {"win",
         {{"gameover_bg_youwin_normal", "gameover_bg_moves_normal",
           "gameover_dec_newrecord_normal"},
          numbered("gameover_bg_youwin0", 1, 6, "_normal"),
          buttons("gameover_btn_newgame"),
          buttons("gameover_btn_menu")}},
        {"lose",
         {{"restart_bg_desk_normal"},
          buttons("restart_btn_restart"),
          buttons("restart_btn_newgame"),
          buttons("restart_btn_continue")}},
        {"help",
         {{"help_bg_desk_normal", "help_bg_demo_normal"},
          numbered("help_bg_words", 1, 6, "_normal"),
          buttons("help_btn_skip")}},
    };
}

// The names go into a set first, so each lookup is a plain yes or no. The check does not stop at a
// failure, and one run therefore reports every missing name with its screen.
TEST(ScreenPictures, EveryNameTheScreensAskForIsInThePack) {
    std::set<std::string> names;
    for (const Picture& p : manifest()) names.insert(p.name);
    for (const Screen& screen : screens())
        for (const auto& group : screen.groups)
            for (const std::string& name : group)
                EXPECT_TRUE(names.count(name)) << screen.name << " asks for " << name;
}

// Buttons that share a screen position must also share a size, or the state change would
// shift the picture under the finger.
TEST(ScreenPictures, EveryStateOfAButtonHasOneSize) {
    // Keyed by the button's name without its state; the value is the width and height of whichever
    // state the manifest lists first, so the order of the states there does not matter.
    std::map<std::string, std::pair<int, int>> sizes;
    for (const Picture& p : manifest()) {
        for (const char* state : {"_normal", "_selected", "_unselected"}) {
            const std::string suffix = state;
            // The length is compared before the subtraction, which would wrap round for a name
            // shorter than the suffix. The underscore that begins each suffix keeps the states
            // apart: the last nine characters of an "_unselected" name are "nselected", which is
            // not "_selected".
            if (p.name.find("_btn_") == std::string::npos || p.name.size() <= suffix.size() ||
                p.name.compare(p.name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string stem = p.name.substr(0, p.name.size() - suffix.size());
            // `emplace` leaves an existing entry alone and returns it. If a stem is first met at
            // 90 x 40, that pair is stored and passes as `fresh`; a second state at 92 x 40 is
            // then compared with the stored 90 x 40 and fails.
            const auto [it, fresh] = sizes.emplace(stem, std::make_pair(p.width, p.height));
            EXPECT_TRUE(fresh || it->second == std::make_pair(p.width, p.height)) << p.name;
        }
    }
}

} // namespace
} // namespace assetgen

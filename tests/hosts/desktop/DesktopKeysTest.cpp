// The play screen's keys through the desktop's event handling: SDL key, wheel and button
// events as a window gets them, turned into the Director's keys, and the table as the
// buttons and taps would leave it.
#include "hosts/desktop/SdlKeyInput.h"
#include "hosts/desktop/SdlTouchInput.h"
#include "tests/game/play/PlayTable.h"

#include "game/screens/PWKGamePauseLayer.h"
#include "game/screens/PWKGameWinLayer.h"
#include "game/screens/PWKHelpLayer.h"
#include "game/screens/PWKMainLayer.h"
#include "game/screens/PWKSelectGameLayer.h"
#include "tools/solver/Solver.h"

#include <algorithm>
#include <cstdlib>

namespace hosts {
namespace {

// The event is zeroed first, so fields a test does not set hold no stray values. The repeat flag
// is what SDL sets on the presses it sends while a key is held.
SDL_Event keyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// Finds the first direct child of the scene with the wanted type, or null when there is none or no
// scene at all. The tests use it to ask which screen is showing.
template <typename Layer> Layer* layerIn(engine::Scene* scene) {
    for (const auto& child :
         scene ? scene->children() : std::vector<engine::RefPtr<engine::Node>>{}) {
        if (auto* layer = dynamic_cast<Layer*>(child.get())) {
            return layer;
        }
    }
    return nullptr;
}

// Sends SDL events through the same handler as a window does and reads the outcome from the
// running table. key lets one frame pass, type also waits for the cards to rest, and typeMove
// allows for the extra wait of an empty column.
class DesktopKeys : public PlayTable {
protected:
    DesktopKeys() { pointer.setWindowSize({480, 320}); }

    WindowRequest send(const SDL_Event& event) {
        WindowRequest request = WindowRequest::None;
        // True does not mean that something happened: a z without Ctrl, which the play screen does
        // not use, passes through here as well.
        EXPECT_TRUE(handleKeyEvent(event, director(), pointer, &request));
        frames(1);
        return request;
    }
    void key(SDL_Keycode code, Uint16 mod = KMOD_NONE) { send(keyDown(code, mod)); }
    // Each character its key, then the cards come to rest.
    void type(const std::string& keys) {
        for (char c : keys) {
            // SDL's codes for printable keys equal their character codes, so small letters and
            // digits can be cast directly. A capital letter would match no key.
            key(static_cast<SDL_Keycode>(c));
        }
        settle();
    }
    // A move as the solver prints it; a foot card into an empty column goes once the wait
    // for a run's count is over.
    void typeMove(const std::string& move) {
        std::string before = layout();
        type(move);
        // The screen is checked first, because a winning move leaves the play screen and there is
        // then no table whose layout could be compared. An unchanged layout otherwise means that
        // the move is still waiting for a count.
        if (layerIn<PWKPlayLayer>(director().runningScene()) && layout() == before) {
            frames(45);
            settle();
        }
    }
    // The cards of a region joined by commas, foot last, with @ for an empty one. Expected values
    // go through regionText to get the same form.
    std::string cards(int region) {
        std::string text;
        for (const auto& card : *current().regionById(region)->getcardList()) {
            if (!text.empty()) {
                text += ',';
            }
            text += card->toString();
        }
        return text.empty() ? "@" : text;
    }
    bool heard(const std::vector<std::string>& sounds, const std::string& name) {
        return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
    }
    // The table as one string. The tests compare two of these to tell whether anything moved.
    std::string layout() { return current().getRestoreStringLayout(); }

    SdlTouchInput pointer{{480, 320}};
};

// A table where every kind of typed move has one to make: 6H from column 3 to a cell and
// back, AH up, and the run 9D 8S of column 4 onto TC, which one free cell lets move whole.
const std::vector<std::string> kTable = {"KS", "7C", "TD 6H", "KH 9D 8S", "7S", "TC",
                                         "QC", "AH", "4C",    "4S",       "8D", ""};

struct TypedMove {
    // Digits 1 to 8 name the columns, a to d the cells, and h the foundations. "3d" is column 3 to
    // the fourth cell.
    const char* keys;
    int from;
    int to;
    const char* landed; // the target's cards afterwards, foot last
};

TEST_F(DesktopKeys, TypedMovesOfEachKindAreTheTapsTheyStandFor) {
    const TypedMove typed[] = {
        {"3d", RegionBuild3, RegionTrans4, "6H"},
        {"8h", RegionBuild8, RegionStack1, "AH"},
        {"46", RegionBuild4, RegionBuild6, "TC 9D 8S"},
        {"d5", RegionTrans4, RegionBuild5, "7S 6H"},
    };
    dealt();
    arrange(kTable);
    int counted = moves();
    // The moves share one table and their order matters. 3d fills the last free cell, 8h empties
    // column 8, which leaves the room that the two cards of 46 need, and d5 brings back the 6H
    // that 3d put away.
    for (const TypedMove& move : typed) {
        SCOPED_TRACE(move.keys);
        std::string before = layout();
        type(move.keys);
        EXPECT_EQ(cards(move.to), regionText(move.landed));
        EXPECT_NE(layout(), before);
        // An empty moving group means that no card is left in the hand.
        EXPECT_TRUE(current().getmovingCardGroup()->getcardList()->empty());
        EXPECT_EQ(moves(), ++counted) << "one move, a run included";
    }
    // The sources must have lost their cards too: 6H has left column 3, the run has left column 4,
    // and the cell is free again.
    EXPECT_EQ(cards(RegionBuild3), regionText("TD"));
    EXPECT_EQ(cards(RegionBuild4), regionText("KH"));
    EXPECT_EQ(cards(RegionTrans4), "@");
}

TEST_F(DesktopKeys, TheSourceStaysSelectedBetweenTheKeysAndEscapePutsItDown) {
    dealt();
    arrange(kTable);
    type("3");
    EXPECT_TRUE(find("6H")->getisSelected());
    EXPECT_TRUE(heard(world.takeStartedSounds(), "select.ogg"));
    key(SDLK_ESCAPE);
    settle();
    EXPECT_TRUE(current().getmovingCardGroup()->getcardList()->empty());
    EXPECT_EQ(layerIn<PWKGamePauseLayer>(director().runningScene()), nullptr)
        << "Escape put the card down and did not pause";
    // Both keys are typed again, since Escape forgot the source.
    type("3d");
    EXPECT_EQ(cards(RegionTrans4), regionText("6H"));

    // A source typed while cards still fly waits; Escape forgets it and does not pause.
    key(SDLK_d);
    // key is used here and not type, which would wait for the cards to rest. One frame after the 5
    // the 6H is still on its way.
    key(SDLK_5);
    ASSERT_TRUE(current().isCardMoving());
    key(SDLK_3);
    // A card is flying but none is held, so the 3 has been noted without picking up 6H's former
    // neighbour TD.
    ASSERT_TRUE(current().isCardMoving() && current().getmovingCardGroup()->getcardList()->empty())
        << "3 waits";
    key(SDLK_ESCAPE);
    settle();
    // Escape dropped the waiting 3 and left the flying card alone, which lands on 7S as typed.
    EXPECT_EQ(cards(RegionBuild5), regionText("7S 6H"));
    EXPECT_TRUE(current().getmovingCardGroup()->getcardList()->empty());
    EXPECT_EQ(layerIn<PWKGamePauseLayer>(director().runningScene()), nullptr);
}

struct RefusedMove {
    const char* keys;
    const char* why;
};

TEST_F(DesktopKeys, AKeyThatMakesNoMoveSoundsTheRefusalAndChangesNothing) {
    // The lone d is refused at its first key, the others at their second. Since a refusal changes
    // nothing, each case still finds the table as arranged.
    const RefusedMove refused[] = {
        {"72", "QC on 7C"},
        {"3h", "6H on no foundation"},
        {"d", "an empty cell is no source"},
        {"5h", "7S on no foundation"},
        {"ab", "4C onto a full cell"},
    };
    dealt();
    arrange(kTable);
    for (const RefusedMove& move : refused) {
        SCOPED_TRACE(move.why);
        std::string before = layout();
        int counted = moves();
        // Throws away the sounds so far, so the refusal heard below belongs to this move.
        world.takeStartedSounds();
        type(move.keys);
        EXPECT_EQ(layout(), before);
        EXPECT_EQ(moves(), counted);
        EXPECT_TRUE(heard(world.takeStartedSounds(), "refuse.ogg"));
        EXPECT_TRUE(current().getmovingCardGroup()->getcardList()->empty())
            << "the next key starts a new move";
    }
}

TEST_F(DesktopKeys, UndoKeysAreTheUndoButton) {
    dealt();
    arrange(kTable);
    std::string start = layout();
    // The first round presses Ctrl+Z, the second a bare u. Each makes its own move first, so there
    // is one to undo.
    for (Uint16 mod : {KMOD_LCTRL, KMOD_NONE}) {
        type("3d");
        // Without a real move the comparison after the undo would hold for no reason.
        ASSERT_NE(layout(), start);
        world.takeStartedSounds();
        key(mod == KMOD_NONE ? SDLK_u : SDLK_z, mod);
        settle();
        EXPECT_EQ(layout(), start);
        EXPECT_TRUE(heard(world.takeStartedSounds(), "undo.ogg"));
    }
    key(SDLK_z);
    settle();
    EXPECT_EQ(layout(), start) << "z without Ctrl is no key of this screen";
}

TEST_F(DesktopKeys, HintKeyAndRightClickAreTheHintButton) {
    dealt();
    arrange(kTable);
    world.takeStartedSounds();
    key(SDLK_h);
    EXPECT_TRUE(heard(world.takeStartedSounds(), "hint.ogg"));
    int dark = 0;
    // The hint shows its move by darkening cards, so at least one must be dark after the key.
    for (const auto& card : *current().getpokerCardList()) {
        dark += card->getisDark() ? 1 : 0;
    }
    EXPECT_GT(dark, 0);

    // The press of the right button is enough; no release is sent.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.x = 240;
    click.button.y = 160;
    send(click);
    EXPECT_TRUE(heard(world.takeStartedSounds(), "hint.ogg"));
}

// A key stands for its button whether the strip is in sight or slid away; it slides back in.
TEST_F(DesktopKeys, ButtonKeysActWhileTheButtonStripIsAway) {
    dealt();
    arrange(kTable);
    current().showButtonBtnPress(current().getshowButtonItem());
    // Time for the strip to slide away. The ASSERT that follows makes sure it did, or the key
    // would be tried with the strip in sight.
    frames(60);
    ASSERT_FALSE(current().getisButtonBarShown());
    world.takeStartedSounds();
    key(SDLK_h);
    // One frame more than key gives, so that the button's action has run before the checks.
    frames(1);
    EXPECT_TRUE(heard(world.takeStartedSounds(), "hint.ogg"));
    EXPECT_TRUE(current().getisButtonBarShown());
    frames(60);
    key(SDLK_SPACE);
    frames(1);
    EXPECT_NE(layerIn<PWKGamePauseLayer>(director().runningScene()), nullptr);
}

// The window's title names the deal while it is played and paused.
TEST_F(DesktopKeys, PauseKeysPauseAndEscapeResumes) {
    dealt(321);
    // Asked every frame, the title must draw no random number and store nothing.
    srand48(7);
    // The first number from seed 7. After seeding again, the next draw gives the same number only
    // if windowTitle drew none in between.
    long expected = lrand48();
    srand48(7);
    // A number other than the running deal's: the title must still say 321, so it has to come from
    // the game being played and not from this setting.
    resources()->setCurGamePlayNum(55);
    EXPECT_EQ(world.app().windowTitle(), "Tableau - deal 321");
    EXPECT_EQ(lrand48(), expected);
    resources()->setCurGamePlayNum(321);
    for (SDL_Keycode code : {SDLK_p, SDLK_SPACE}) {
        key(code);
        frames(1);
        ASSERT_NE(layerIn<PWKGamePauseLayer>(director().runningScene()), nullptr);
        EXPECT_TRUE(world.app().isGamePaused);
        EXPECT_EQ(world.app().windowTitle(), "Tableau - deal 321");
        // Resuming also puts the next key of the loop back on the play screen.
        key(SDLK_ESCAPE);
        frames(1);
        ASSERT_NE(layerIn<PWKPlayLayer>(director().runningScene()), nullptr);
    }
}

TEST_F(DesktopKeys, CtrlNAsksThePauseScreensConfirmationBeforeANewDeal) {
    dealt();
    arrange(kTable);
    // A move made beforehand, so that the tests below can tell the game going on from a new one.
    type("3d");
    key(SDLK_n, KMOD_LCTRL);
    frames(1);
    auto* pause = layerIn<PWKGamePauseLayer>(director().runningScene());
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->getisConfirmShown());
    key(SDLK_ESCAPE);
    EXPECT_FALSE(pause->getisConfirmShown()) << "Escape is the panel's cancel";
    // The first Escape closed the panel and left the pause screen up; the second resumes the game.
    key(SDLK_ESCAPE);
    frames(1);
    ASSERT_NE(layerIn<PWKPlayLayer>(director().runningScene()), nullptr);
    EXPECT_EQ(cards(RegionTrans4), regionText("6H")) << "the game goes on as it was";

    key(SDLK_n, KMOD_LCTRL);
    frames(1);
    // Looked up again, because the earlier pointer belongs to the pause screen that was left.
    pause = layerIn<PWKGamePauseLayer>(director().runningScene());
    ASSERT_NE(pause, nullptr);
    // Calls the OK button's handler directly, with the button as its sender, in place of a tap.
    pause->newGameOKPress(pause->getokButton());
    frames(2);
    ASSERT_NE(layerIn<PWKPlayLayer>(director().runningScene()), nullptr);
    // The game that was left had one move counted, so zero shows that it was replaced.
    EXPECT_EQ(moves(), 0) << "a new deal";
}

TEST_F(DesktopKeys, KeysHeldDownRepeatOnlyWhereTheyScroll) {
    // A held u gives no key press, so holding it cannot undo move after move. Page Down below does
    // repeat.
    EXPECT_FALSE(keyPressOf(keyDown(SDLK_u, KMOD_NONE, true).key));
    EXPECT_TRUE(keyPressOf(keyDown(SDLK_PAGEDOWN, KMOD_NONE, true).key));
    // The number pad's keys become the same presses as the main ones, so the screens need not tell
    // them apart.
    EXPECT_EQ(keyPressOf(keyDown(SDLK_KP_7).key), engine::KeyPress::of('7'));
    EXPECT_EQ(keyPressOf(keyDown(SDLK_KP_ENTER).key), engine::KeyPress::of(engine::Key::Enter));
    EXPECT_FALSE(keyPressOf(keyDown(SDLK_h, KMOD_LALT).key));
    // The right Ctrl key serves as well as the left one used in the other tests.
    EXPECT_EQ(windowRequestOf(keyDown(SDLK_q, KMOD_RCTRL).key), WindowRequest::Close);
    EXPECT_EQ(windowRequestOf(keyDown(SDLK_F11).key), WindowRequest::ToggleFullScreen);
    EXPECT_EQ(windowRequestOf(keyDown(SDLK_RETURN, KMOD_LALT).key),
              WindowRequest::ToggleFullScreen);
    EXPECT_EQ(windowRequestOf(keyDown(SDLK_q).key), WindowRequest::None);
}

// The keypad's own rules: the first digit replaces the number shown, Backspace is Clear,
// Enter is Start, which a zero leaves disabled; Escape is the back key.
TEST_F(DesktopKeys, TheDealSelectionTakesDigitsBackspaceAndEnterAsItsButtons) {
    struct Case {
        std::vector<SDL_Keycode> keys;
        // The number on display after the keys. The screen starts from 12345, so Backspace alone
        // leaves 1234. In the third case 4 replaces it, 2 makes 42, Backspace leaves 4 and 5 makes
        // 45.
        int shown;
    };
    const Case cases[] = {
        {{SDLK_7}, 7},
        {{SDLK_BACKSPACE}, 1234},
        {{SDLK_4, SDLK_KP_2, SDLK_BACKSPACE, SDLK_5}, 45},
        {{SDLK_0, SDLK_RETURN}, 0},
    };
    for (const Case& c : cases) {
        // Set before the scene is made, which shows it as its starting number. A fresh screen for
        // each case also makes the first digit count as the first again.
        resources()->setCurGamePlayNum(12345);
        director().replaceScene(PWKSelectGameLayer::scene());
        frames(1);
        auto* select = layerIn<PWKSelectGameLayer>(director().runningScene());
        ASSERT_NE(select, nullptr);
        for (SDL_Keycode code : c.keys) {
            key(code);
        }
        EXPECT_EQ(select->getnumber(), c.shown);
        EXPECT_EQ(layerIn<PWKSelectGameLayer>(director().runningScene()), select)
            << "Backspace is no back key here, and Enter on 0 starts nothing";
    }
    // Goes on from the last case, with 0 on display and nothing started; typing 9 gives a deal
    // that Enter can start.
    for (SDL_Keycode code : {SDLK_9, SDLK_KP_ENTER}) {
        key(code);
    }
    frames(1);
    ASSERT_NE(layerIn<PWKPlayLayer>(director().runningScene()), nullptr);
    EXPECT_EQ(resources()->getCurGamePlayNum(), 9);

    director().replaceScene(PWKSelectGameLayer::scene());
    frames(1);
    key(SDLK_ESCAPE);
    frames(1);
    EXPECT_NE(layerIn<PWKMainLayer>(director().runningScene()), nullptr);
}

TEST_F(DesktopKeys, TheHelpPagesScrollByArrowsPagesAndTheWheelAndSpringBack) {
    resources()->setisShowHelp(false);
    director().replaceScene(PWKHelpLayer::scene());
    frames(1);
    auto* help = layerIn<PWKHelpLayer>(director().runningScene());
    ASSERT_NE(help, nullptr);
    ScrollLayer* pages = help->getscrollLayer();
    ASSERT_NE(pages, nullptr);
    // The height of the content layer inside its view. It grows as the pages move up, so scrolling
    // down means a larger value.
    auto top = [&] { return pages->getContentLayer()->position().y; };
    const float start = top();
    // A page is the height of the view less one line, so a line of the old page stays in sight.
    const float page = pages->contentSize().height - ScrollLayer::lineStep;

    key(SDLK_DOWN);
    EXPECT_FLOAT_EQ(top(), start + ScrollLayer::lineStep);
    key(SDLK_PAGEDOWN);
    EXPECT_FLOAT_EQ(top(), start + ScrollLayer::lineStep + page);
    // Sent with the repeat flag set. It takes back the one page, which leaves the single line step
    // from the Down key.
    send(keyDown(SDLK_PAGEUP, KMOD_NONE, true));
    EXPECT_FLOAT_EQ(top(), start + ScrollLayer::lineStep) << "a held Page key repeats";
    key(SDLK_UP);
    key(SDLK_UP);
    // From one line below the start, two Up keys lead one line beyond the top. The layer allows
    // this until it springs back.
    EXPECT_LT(top(), start) << "past the top, for now";
    world.driver().runSeconds(0.35);
    EXPECT_FLOAT_EQ(top(), start) << "sprung back";

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // SDL counts turns towards the user as negative, so -2 means two lines down the pages.
    wheel.wheel.preciseY = -2;
    wheel.wheel.mouseX = 240;
    wheel.wheel.mouseY = 100;
    send(wheel);
    EXPECT_FLOAT_EQ(top(), start + 2 * ScrollLayer::lineStep) << "towards the user: down the pages";
    // Moves the pointer near the lower edge of the 320 high window, outside the scrolling view,
    // where the wheel must do nothing.
    wheel.wheel.mouseY = 310;
    send(wheel);
    EXPECT_FLOAT_EQ(top(), start + 2 * ScrollLayer::lineStep) << "the pointer is off the view";
    // Far more pages than the help has, to show that the scrolling cannot run away.
    for (int i = 0; i < 200; ++i) {
        key(SDLK_PAGEDOWN);
    }
    world.driver().runSeconds(0.35);
    // At the last page the layer's position equals its own height, so that is where it must come
    // to rest.
    const float bottom = pages->getContentLayer()->contentSize().height;
    EXPECT_FLOAT_EQ(top(), bottom) << "held at the last page";
}

// The solver's own moves, typed one after the other as it prints them ("31x3" a run of three
// into an empty column), win the deal.
TEST_F(DesktopKeys, ADealTypedFromTheSolversMovesEndsOnTheWinScreen) {
    const int deal = 5;
    // The solver builds its own board from the deal number. The game is then dealt the same
    // number, so the solver's moves fit the cards on the screen.
    solver::Solution solution = solver::solve(solver::Board::fromDeal(deal));
    ASSERT_EQ(solution.status, solver::Solution::Solved);
    dealt(deal);
    for (const solver::Move& move : solution.moves) {
        // Each move needs a table to be typed on; a win before the list is finished would mean
        // that the two had drifted apart.
        ASSERT_NE(layerIn<PWKPlayLayer>(director().runningScene()), nullptr)
            << "won before " << solver::notation(move);
        std::string before = layout();
        typeMove(solver::notation(move));
        // The last move may already have left the play screen, and then there is no layout to
        // compare.
        if (layerIn<PWKPlayLayer>(director().runningScene())) {
            ASSERT_NE(layout(), before) << solver::notation(move) << " was refused";
        }
    }
    // Leaves time for the change to the win screen after the last card.
    frames(120);
    EXPECT_NE(layerIn<PWKGameWinLayer>(director().runningScene()), nullptr);
}

// A run's count after a move into an empty column: too many cards are refused and put down;
// the count the solver printed carries the run; without a count the foot card goes alone.
TEST_F(DesktopKeys, ARunsCountAfterAnEmptyColumnCarriesThatManyCards) {
    const int deal = 5;
    solver::Solution solution = solver::solve(solver::Board::fromDeal(deal));
    ASSERT_EQ(solution.status, solver::Solution::Solved);
    dealt(deal);
    // The first move whose notation has an x, which marks a count. In "31x3" three cards go from
    // column 3 to the empty column 1.
    auto first = std::find_if(solution.moves.begin(), solution.moves.end(), [](const auto& move) {
        return solver::notation(move).find('x') != std::string::npos;
    });
    ASSERT_NE(first, solution.moves.end());
    // Plays what comes before it, so that the table stands as the solver had it when it chose the
    // run.
    for (auto move = solution.moves.begin(); move != first; ++move) {
        typeMove(solver::notation(*move));
    }
    const std::string run = solver::notation(*first);
    const std::string before = layout();
    // Keeps the source and target and swaps the count for nine, more cards than the run holds.
    type(run.substr(0, 2) + "x9");
    EXPECT_EQ(layout(), before) << "no run of nine cards";
    EXPECT_EQ(current().getmovingCardGroup()->getcardList()->count(), 0u) << "put down again";

    type(run.substr(0, 2));
    EXPECT_EQ(layout(), before) << "waiting for a count";
    // Long enough for the wait for a count to run out, after which the foot card moves by itself.
    frames(45);
    settle();
    EXPECT_NE(layout(), before) << "the foot card went alone";
    // Takes the single card back, because the full run below must start from the same layout.
    key('u');
    settle();
    ASSERT_EQ(layout(), before);

    type(run);
    // The second character is the target column: '1' gives RegionBuild1 itself, '2' the region
    // after it.
    const int column = RegionBuild1 + (run[1] - '1');
    // The target was empty, so its number of cards equals the run's count. That count is read from
    // the last character alone, so it must be a single digit.
    EXPECT_EQ(current().regionById(column)->getcardList()->count(),
              static_cast<std::size_t>(run.back() - '0'));
}

} // namespace
} // namespace hosts

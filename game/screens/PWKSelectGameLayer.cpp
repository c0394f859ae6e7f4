/*
 * Lets the player choose a deal by number and starts it. The keypad, clear, random and easy
 * buttons change one shared value, number, and then call updateDisplay, which shows it and
 * disables the start button at zero. The choice reaches the records only in startGamePress; going
 * back discards it. Layout has a fixed order: background for viewScale, then the number label,
 * then the buttons, one of which is placed beside the label. Start and back take the latch, after
 * which the other buttons do nothing.
 */
#include "game/screens/PWKSelectGameLayer.h"

#include "game/resources/GameContext.h"
#include "game/config/CurrentConfig.h"
#include "game/config/DealNumbers.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"
#include "game/screens/ButtonClick.h"
#include "game/screens/PWKMainLayer.h"
#include "game/screens/ScreenScale.h"
#include "game/resources/Pictures.h"
#include "game/screens/ScreenPlace.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

#include <cstdlib>

using namespace screen_place;

PWKSelectGameLayer::PWKSelectGameLayer() {
    // Set here and not in initViewWithImage, so that a rebuild for a new window size does not make
    // the next digit replace a number half typed.
    isFirstEntry = true;
    initViewWithImage();
    GameContext::current()->showOrCloseAdMob(true, bannerAtBottom);
    setBackKeyEnabled(true);
    setKeysEnabled(true);
}

engine::RefPtr<engine::Scene> PWKSelectGameLayer::scene() {
    return sceneWith(engine::makeRef<PWKSelectGameLayer>());
}

void PWKSelectGameLayer::initViewWithImage() {
    viewScale =
        addCentredBackground(*this, pictureSprite("selectgame_bg_desk_normal"), "deal selection");
    // Reloads the recorded deal, also on a rebuild; windowResized therefore keeps the chosen
    // number aside and puts it back.
    number = records()->getCurGamePlayNum();
    addNumberLabel();
    addButtons();
    auto menu = engine::Menu::create({startButton});
    for (const auto& digit : digitButtons) {
        menu->addItem(digit);
    }
    for (const auto& button : {backButton, clearButton, randomButton, easyButton}) {
        menu->addItem(button);
    }
    addChild(menu);
    updateDisplay();
}

void PWKSelectGameLayer::addNumberLabel() {
    // The text is right-aligned in a box of 100 by 50 design units, so a growing number extends to
    // the left.
    numberLabel =
        engine::TextLabel::create(std::to_string(number), "Airal", L(20), {L(100), L(50)},
                                  engine::TextAlignment::Right, engine::VerticalAlignment::Centre);
    numberLabel->setPosition(C(135), Y(223));
    addChild(numberLabel);
}

void PWKSelectGameLayer::addButtons() {
    auto make = [this](const std::string& stem, auto handler) {
        auto button = pictureButton(
            stem + "_normal", stem + "_selected",
            [this, handler](engine::MenuItemImage& sender) { (this->*handler)(&sender); });
        button->setScale(viewScale);
        return button;
    };
    startButton = engine::MenuItemImage::createWithTextures(
        pictureTexture("selectgame_btn_start_normal"),
        pictureTexture("selectgame_btn_start_selected"),
        pictureTexture("selectgame_btn_start_unselected"),
        [this](engine::MenuItemImage& sender) { startGamePress(&sender); });
    startButton->setScale(viewScale);
    // The ten keys share one handler and differ by tag: numberBtnPress subtracts digitTag to get
    // the digit back. The array index is the digit itself, not the key's place on the keypad.
    for (int digit = 0; digit < 10; ++digit) {
        auto& button = digitButtons[static_cast<std::size_t>(digit)];
        button =
            make("selectgame_btn_" + std::to_string(digit), &PWKSelectGameLayer::numberBtnPress);
        button->setTag(digitTag + digit);
    }
    randomButton = make("selectgame_btn_random", &PWKSelectGameLayer::randomPress);
    easyButton = make("selectgame_btn_easy", &PWKSelectGameLayer::easyBtnPress);
    clearButton = make("selectgame_btn_clear", &PWKSelectGameLayer::backSpacePress);
    backButton = make("selectedgame_btn_back", &PWKSelectGameLayer::backBtnPress);
    // Placing waits until all buttons exist and are scaled, because the positions are worked out
    // from scaled sizes.
    placeKeypad();
    placeOthers();
}

// Gives nullptr for anything outside 0 to 9. The pointer owns nothing, and a change of window size
// replaces the buttons, so it should not be kept.
engine::MenuItemImage* PWKSelectGameLayer::getdigitButton(int digit) const {
    if (digit < 0 || digit > 9) {
        return nullptr;
    }
    return digitButtons[static_cast<std::size_t>(digit)].get();
}

// Rows 1 2 3 4 / 5 6 7 8 / 9 0 from key 1's top-left corner at design (283, 245); every key
// takes key 1's size, and the gaps are screen points.
void PWKSelectGameLayer::placeKeypad() {
    // The -1 entries are the empty cells at the end of the last row and are skipped.
    static constexpr int rows[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 0, -1, -1}};
    engine::Size key = scaledSize(*digitButtons[1]);
    const PWKConfig& config = currentConfig();
    float gx = config.getnumber_Button_Space_X();
    float gy = config.getnumber_Button_Space_Y();
    float left = C(283);
    float top = Y(245);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            int digit = rows[row][column];
            if (digit < 0) {
                continue;
            }
            // Digit 7 is in row 1, column 2. With keys of 40 by 30 and gaps of 10 and 8, its
            // centre is 2 * 50 + 20 = 120 right of left and 38 + 15 = 53 below top.
            float x = left + column * (key.width + gx) + key.width / 2;
            float y = top - row * (key.height + gy) - key.height / 2;
            digitButtons[static_cast<std::size_t>(digit)]->setPosition(x, y);
        }
    }
}

void PWKSelectGameLayer::placeOthers() {
    engine::Size easy = scaledSize(*easyButton);
    easyButton->setPosition(C(80) + easy.width / 2, Y(140));
    engine::Size random = scaledSize(*randomButton);
    // Starts 20 design units after the easy button's right edge. With one unit to the point, an
    // easy button 60 wide ends at 140, so a random button 80 wide runs from 160 and has its centre
    // at 200.
    randomButton->setPosition(C(80) + easy.width + L(20) + random.width / 2, Y(140));
    engine::Size start = scaledSize(*startButton);
    startButton->setPosition(C(185) + start.width / 2, Y(85));
    // By its scaled size, so that its corner stays at design (18, 14) whatever the picture's
    // density.
    engine::Size back = scaledSize(*backButton);
    backButton->setPosition(C(18) + back.width / 2, Y(14) + back.height / 2);
    // Reads the label's place, so addNumberLabel has to run before addButtons.
    engine::Point label = numberLabel->position();
    clearButton->setPosition(label.x + numberLabel->contentSize().width / 2 + L(40), label.y);
}

void PWKSelectGameLayer::updateDisplay() {
    numberLabel->setString(std::to_string(number));
    startButton->setEnabled(number != 0);
}

// The first digit replaces the number shown at the start; later ones extend it, up to the
// largest deal.
void PWKSelectGameLayer::numberBtnPress(engine::MenuItemImage* sender) {
    if (leaving.isTaken() || !sender) {
        return;
    }
    int digit = sender->tag() - digitTag;
    if (digit < 0 || digit > 9) {
        engine::Log::warning("a keypad press with tag ", sender->tag(), " is no digit; ignored");
        return;
    }
    playButtonClick();
    // Only a digit press ends the first entry. After random or easy, the first digit typed on this
    // screen still starts a new number.
    if (isFirstEntry) {
        isFirstEntry = false;
        number = 0;
    }
    // The test comes before the multiplication, so number * 10 cannot overflow. If highest were
    // 250, 26 is above 25 and goes straight to 250, while 25 followed by 7 gives 257, which min
    // cuts to 250.
    number = number > dealNumbers::highest / 10
                 ? dealNumbers::highest
                 : std::min(number * 10 + digit, dealNumbers::highest);
    updateDisplay();
}

void PWKSelectGameLayer::backSpacePress(engine::MenuItemImage*) {
    if (leaving.isTaken()) {
        return;
    }
    playButtonClick();
    // Integer division drops the last digit: 432 becomes 43, and 7 becomes 0, which disables the
    // start button. Zero stays zero.
    number /= 10;
    updateDisplay();
}

void PWKSelectGameLayer::randomPress(engine::MenuItemImage*) {
    if (leaving.isTaken()) {
        return;
    }
    playButtonClick();
    // lrand48 is never negative, so the remainder is 0 to 999998 and the deal 1 to 999999, never
    // the zero that cannot be started.
    number = static_cast<int>(lrand48() % 999999) + 1;
    updateDisplay();
}

void PWKSelectGameLayer::easyBtnPress(engine::MenuItemImage*) {
    if (leaving.isTaken()) {
        return;
    }
    playButtonClick();
    number = records()->getRandomEasyPlay();
    updateDisplay();
}

void PWKSelectGameLayer::startGamePress(engine::MenuItemImage*) {
    // Zero is tested before the latch is taken; the other way round, a refused start would leave
    // the latch taken and the screen's buttons dead.
    if (number == 0 || !leaving.take()) {
        return;
    }
    GameContext* app = GameContext::current();
    if (app->getisMusicOn()) {
        app->getSound()->playSoundBtnClick();
        app->pauseBackgroundSound();
    }
    {
        // The chosen number and the abandoning of the saved game go into one transaction, which
        // ends with this block, before the play scene is built.
        auto transaction = records()->recordsTransaction();
        records()->setCurGamePlayNum(number);
        records()->abandonLastGame();
    }
    app->getConfig()->setisGameContinue(false);
    engine::Director::current()->replaceScene(PWKPlayLayer::scene());
}

void PWKSelectGameLayer::backBtnPress(engine::MenuItemImage*) {
    // The number typed is not stored, so the recorded deal stays as it was.
    if (leaving.take()) {
        playButtonClick();
        engine::Director::current()->replaceScene(PWKMainLayer::scene());
    }
}

void PWKSelectGameLayer::backKeyPressed() {
    backBtnPress(nullptr);
}

void PWKSelectGameLayer::windowResized(engine::Size previous) {
    fitToWindow(previous);
    // Saved before the rebuild overwrites number with the recorded deal; updateDisplay then brings
    // the label and the start button back in line with it.
    int typed = number;
    removeAllChildren();
    initViewWithImage();
    number = typed;
    updateDisplay();
}

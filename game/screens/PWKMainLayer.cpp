/*
 * Shows the main menu and turns its presses into scene changes, a statistics reset or calls to the
 * host. The constructor either adds the first start's help, leaving the button fields null, or
 * builds background, buttons and labels. Layout sets viewScale first, because the buttons, the
 * labels and the reset question are sized by it. A press that leaves takes the latch, so a second
 * press cannot begin another scene change. The reset question is a layer over the same scene,
 * tracked by isResetShown, and the menu's buttons are disabled while it is open.
 */
#include "game/screens/PWKMainLayer.h"

#include "game/resources/GameContext.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"
#include "game/resources/StoreKeys.h"
#include "game/screens/ButtonClick.h"
#include "game/screens/MenuStatisticsText.h"
#include "game/screens/PWKHelpLayer.h"
#include "game/screens/PWKSelectGameLayer.h"
#include "game/screens/PWKSettingLayer.h"
#include "game/screens/ScreenScale.h"
#include "game/resources/Pictures.h"
#include "game/screens/ScreenPlace.h"

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

using namespace screen_place;

namespace {

// The small font serves the four counts and times at the top, the large one the win rate and the
// deal number.
constexpr const char* smallFont = "fontcuyuan24-h.fnt";
constexpr const char* largeFont = "fontshuizhu28-h.fnt";
constexpr engine::Colour3 yellow{255, 246, 0};
constexpr engine::Colour3 green{33, 255, 129};

// A label keeps its left edge when its text changes.
void setLeftAlignedText(engine::BitmapFontLabel& label, const std::string& text) {
    // The position is the label's centre and contentSize is unscaled, so half the scaled width
    // lies between centre and left edge. At scale 1, a centre of 100 and a width of 40 put the
    // edge at 80; a new text 60 wide then gets its centre at 110.
    float left = label.position().x - label.contentSize().width * label.scale() / 2;
    label.setString(text);
    label.setPosition(left + label.contentSize().width * label.scale() / 2, label.position().y);
}
bool hasSavedGame() {
    // No stored value and a stored noSavedGame marker both count as having no saved game.
    std::optional<std::string> saved = records()->loadLastGame();
    return saved && *saved != storeKeys::noSavedGame;
}

} // namespace

PWKMainLayer::PWKMainLayer() {
    isResetShown = false;
    setBackKeyEnabled(true);
    GameContext* app = GameContext::current();
    // New game and Continue pause the music on leaving, so a newly built menu starts it again if
    // it is switched on.
    if (app->getisMusicOn()) {
        app->playBackgroundSound();
    }
    // Returning here leaves the buttons and labels null. The help layer sets this flag while it
    // builds its skip button, so the next main menu is built in full.
    if (!records()->getisShowHelp()) {
        addChild(PWKHelpLayer::create(), helpZOrder);
        return;
    }
    setTouchEnabled(true);
    initViewWithImage();
    app->showOrCloseAdMob(true, bannerAtBottom);
    // Kept in the context because setButtonsEnabled and windowResized read it later to restore
    // Continue and the deal label without loading the saved game again.
    app->setisDisplayContinue(hasSavedGame());
    continueButton->setEnabled(app->getisDisplayContinue());
    if (!app->getisDisplayContinue()) {
        setLeftAlignedText(*dealLabel, " ");
    }
}

engine::RefPtr<engine::Scene> PWKMainLayer::scene() {
    return sceneWith(engine::makeRef<PWKMainLayer>());
}

// Runs again from windowResized after all children are removed, so it has to build everything
// afresh. The background comes first because it yields viewScale, by which buttons and labels are
// scaled and placed.
void PWKMainLayer::initViewWithImage() {
    viewScale = addCentredBackground(*this, pictureSprite("homepage_bg_desk_normal"), "main menu");
    addButtons();
    addLabels();
    // The bottom row comes first: the menu tries its buttons from the last, and the row's clear
    // margins reach over More and Settings, whose own faces must win there.
    addChild(engine::Menu::create({selectGameButton, newGameButton, continueButton, resetButton,
                                   rateButton, moreButton, settingButton, helpButton}),
             1);
}

void PWKMainLayer::addButtons() {
    // The handler captures this layer without owning it, so the buttons must not be pressed once
    // the layer is gone.
    auto make = [this](const std::string& name,
                       void (PWKMainLayer::*handler)(engine::MenuItemImage*)) {
        auto button = pictureButton(
            "homepage_btn_" + name + "_normal", "homepage_btn_" + name + "_selected",
            [this, handler](engine::MenuItemImage& sender) { (this->*handler)(&sender); });
        button->setScale(viewScale);
        return button;
    };
    resetButton = make("reset", &PWKMainLayer::resetPress);
    // Built apart from the rest because it takes a third picture, which make does not provide for.
    continueButton = engine::MenuItemImage::createWithTextures(
        pictureTexture("homepage_btn_continue_normal"),
        pictureTexture("homepage_btn_continue_selected"),
        pictureTexture("homepage_btn_continue_unselected"),
        [this](engine::MenuItemImage& sender) { continuePress(&sender); });
    continueButton->setScale(viewScale);
    newGameButton = make("newgame", &PWKMainLayer::newGamePress);
    rateButton = make("gameoverrate", &PWKMainLayer::ratePress);
    moreButton = make("more", &PWKMainLayer::morePress);
    settingButton = make("setting", &PWKMainLayer::settingPress);
    helpButton = make("help", &PWKMainLayer::helpPress);
    selectGameButton = make("select", &PWKMainLayer::selectGamePress);

    // Positions are centres, so half the scaled size is added to fix a left or bottom edge and
    // subtracted to fix a right or top edge. A settings button 40 wide at scale 0.5 has its centre
    // 10 points left of C(476), and its right edge stays at C(476) whatever the picture's size.
    float s = viewScale;
    engine::Size reset = resetButton->contentSize();
    resetButton->setPosition(C(300) + reset.width * s / 2, Y(272) - reset.height * s / 2);
    engine::Size rate = rateButton->contentSize();
    rateButton->setPosition(C(30) + rate.width * s / 2, Y(4) + rate.height * s / 2);
    engine::Size more = moreButton->contentSize();
    moreButton->setPosition(C(4) + more.width * s / 2, Y(40) + more.height * s / 2);
    engine::Size setting = settingButton->contentSize();
    settingButton->setPosition(C(476) - setting.width * s / 2, Y(40) + setting.height * s / 2);
    engine::Size help = helpButton->contentSize();
    helpButton->setPosition(C(450) - help.width * s / 2, Y(4) + help.height * s / 2);
    placeBottomRow();
}

// Built from the left; each button overlaps the one before it by 20 design units, measured as
// the pictures are, so that only their clear margins overlap on any window.
void PWKMainLayer::placeBottomRow() {
    float s = viewScale;
    engine::Size select = selectGameButton->contentSize();
    float x = C(66) + select.width * s / 2;
    selectGameButton->setPosition(x, Y(60) + select.height * s / 2);
    float previousWidth = select.width * s;
    for (engine::MenuItemImage* button : {newGameButton.get(), continueButton.get()}) {
        engine::Size own = button->contentSize();
        // With one design unit to the point, a first button 120 wide from 66 has its centre at 126
        // and its right edge at 186. A next one 100 wide gets 126 + 60 + 50 - 20 = 216, so its
        // left edge is at 166, 20 inside its neighbour.
        x += previousWidth / 2 + own.width * s / 2 - L(20);
        button->setPosition(x, Y(60) + own.height * s / 2);
        previousWidth = own.width * s;
    }
}

// addButtons makes the eight together, so one null test answers for all. The pointers own nothing
// and windowResized replaces the buttons, so fetch the list anew instead of keeping it.
std::vector<engine::MenuItemImage*> PWKMainLayer::menuButtons() const {
    if (!newGameButton) {
        return {};
    }
    return {resetButton.get(), continueButton.get(), newGameButton.get(), rateButton.get(),
            moreButton.get(),  settingButton.get(),  helpButton.get(),    selectGameButton.get()};
}

engine::RefPtr<engine::BitmapFontLabel> PWKMainLayer::statisticsLabel(const std::string& text,
                                                                      const char* font,
                                                                      engine::Colour3 colour,
                                                                      float leftX, float centreY) {
    auto label = engine::BitmapFontLabel::create(text, font);
    label->setColour(colour);
    label->setScale(viewScale);
    // leftX is a design coordinate for the left edge; adding half the scaled width gives the
    // centre, and setLeftAlignedText later works back from that centre to the same edge.
    label->setPosition(C(leftX) + label->contentSize().width * viewScale / 2, Y(centreY));
    addChild(label, 0);
    return label;
}

void PWKMainLayer::addLabels() {
    // The labels start empty just to fix their left edges. showStatistics then fills the first
    // five, by the same path that refreshes them after a reset.
    wonLabel = statisticsLabel("", smallFont, yellow, 175, 303);
    bestTimeLabel = statisticsLabel("", smallFont, yellow, 314, 303);
    playedLabel = statisticsLabel("", smallFont, yellow, 187, 286);
    leastMovesLabel = statisticsLabel("", smallFont, yellow, 330, 286);
    winRateLabel = statisticsLabel("", largeFont, green, 219, 268);
    dealLabel = statisticsLabel("", largeFont, yellow, 235, 145);
    showStatistics();
    // The deal number is written here and not in showStatistics, so a reset of the statistics
    // leaves this label as it is, blank or not.
    std::string deal = "#";
    deal += std::to_string(records()->getCurGamePlayNum());
    setLeftAlignedText(*dealLabel, deal);
}

void PWKMainLayer::showStatistics() {
    using namespace menu_statistics;
    int won = records()->getgameScoreWon();
    int played = records()->getgameScorePlayCount();
    setLeftAlignedText(*wonLabel, countText(won, false));
    setLeftAlignedText(*bestTimeLabel, bestTimeText(records()->getgameScoreTime()));
    setLeftAlignedText(*playedLabel, countText(played, false));
    setLeftAlignedText(*leastMovesLabel, countText(records()->getgameScoreLeastStep(), true));
    setLeftAlignedText(*winRateLabel, winRateText(won, played));
    // Has to follow the new best time text, since it moves the glyphs of that text.
    nudgeLongBestTime();
}

// The eight-glyph form "HH:MM:SS" needs its last three glyphs spaced a little wider.
void PWKMainLayer::nudgeLongBestTime() {
    if (bestTimeLabel->string().size() <= 5) {
        return;
    }
    // In "01:23:45" index 5 is the second colon, and 6 and 7 are the seconds. The offsets add to
    // the glyph's present position, so a second call on the same layout would move them again. A
    // glyph that is not found is passed over.
    auto nudge = [this](int index, float dx, float dy) {
        if (engine::Node* glyph = bestTimeLabel->getChildByTag(index)) {
            glyph->setPosition(glyph->position().x + dx, glyph->position().y + dy);
        }
    };
    nudge(5, 1, 1);
    nudge(6, 2, 0);
    nudge(7, 2, 0);
}

void PWKMainLayer::leaveFor(engine::RefPtr<engine::Scene> scene) {
    engine::Director::current()->replaceScene(std::move(scene));
}

void PWKMainLayer::newGamePress(engine::MenuItemImage*) {
    if (!leaving.take()) {
        return;
    }
    engine::Director::current()->purgeCachedData();
    GameContext* app = GameContext::current();
    if (app->getisMusicOn()) {
        app->getSound()->playSoundBtnClick();
        app->pauseBackgroundSound();
    }
    {
        // Abandoning the saved game and storing the new deal number share one transaction, and the
        // block ends its life before the play scene is built.
        auto transaction = records()->recordsTransaction();
        records()->abandonLastGame();
        records()->setCurGamePlayNum(records()->getRandomPlay());
    }
    // Set before PWKPlayLayer::scene() runs, so that the flag is already right while that scene is
    // being built; continuePress does the same with true.
    app->getConfig()->setisGameContinue(false);
    leaveFor(PWKPlayLayer::scene());
}

void PWKMainLayer::continuePress(engine::MenuItemImage*) {
    if (!leaving.take()) {
        return;
    }
    GameContext* app = GameContext::current();
    if (app->getisMusicOn()) {
        app->getSound()->playSoundBtnClick();
        app->pauseBackgroundSound();
    }
    app->getConfig()->setisGameContinue(true);
    leaveFor(PWKPlayLayer::scene());
}

void PWKMainLayer::selectGamePress(engine::MenuItemImage*) {
    // The latch comes before the click, so a press after another has begun to leave does nothing,
    // not even make a sound.
    if (leaving.take()) {
        playButtonClick();
        leaveFor(PWKSelectGameLayer::scene());
    }
}

void PWKMainLayer::settingPress(engine::MenuItemImage*) {
    if (leaving.take()) {
        playButtonClick();
        leaveFor(PWKSettingLayer::scene());
    }
}

void PWKMainLayer::helpPress(engine::MenuItemImage*) {
    if (leaving.take()) {
        playButtonClick();
        leaveFor(PWKHelpLayer::scene());
    }
}

void PWKMainLayer::ratePress(engine::MenuItemImage*) {
    // Rating keeps this scene, so the latch is tested but not taken; taking it would block the
    // buttons that leave. morePress does the same.
    if (leaving.isTaken()) {
        return;
    }
    playButtonClick();
    GameContext::current()->rate();
    records()->setisRateUS(true);
}

void PWKMainLayer::morePress(engine::MenuItemImage*) {
    if (leaving.isTaken()) {
        return;
    }
    playButtonClick();
    GameContext::current()->moreGame();
}

void PWKMainLayer::resetPress(engine::MenuItemImage*) {
    // isResetShown keeps a second press from stacking another question on the first; it stays true
    // until closeResetLayer.
    if (leaving.isTaken() || isResetShown) {
        return;
    }
    playButtonClick();
    isResetShown = true;
    setupResetLayer();
}

// Called by resetPress and, when the window changes with the question open, by windowResized. It
// leaves isResetShown to its callers.
void PWKMainLayer::setupResetLayer() {
    engine::Size size = window();
    float s = viewScale;
    resetLayer = engine::makeRef<engine::Layer>();
    auto panel = pictureSprite("reset_bg_desk_normal");
    panel->setScale(s);
    panel->setPosition(size.width / 2, size.height / 2);
    resetLayer->addChild(panel);
    resetOKButton = pictureButton("reset_btn_ok_normal", "reset_btn_ok_selected",
                                  [this](engine::MenuItemImage& sender) { resetOKPress(&sender); });
    resetCancelButton =
        pictureButton("reset_btn_cancel_normal", "reset_btn_cancel_selected",
                      [this](engine::MenuItemImage& sender) { resetCancelPress(&sender); });
    resetOKButton->setScale(s);
    // The two buttons keep their inner edges 30 design units either side of the window's middle.
    // In a window 480 wide with one unit to the point, an OK button 100 wide has its centre at 240
    // - 30 - 50 = 160 and its right edge at 210.
    resetOKButton->setPosition(size.width / 2 - L(30) - resetOKButton->contentSize().width * s / 2,
                               Y(110));
    resetCancelButton->setScale(s);
    resetCancelButton->setPosition(
        size.width / 2 + L(30) + resetCancelButton->contentSize().width * s / 2, Y(110));
    resetLayer->addChild(engine::Menu::create({resetOKButton, resetCancelButton}), 1);
    setButtonsEnabled(false);
    addChild(resetLayer, 1);
}

void PWKMainLayer::setButtonsEnabled(bool enabled) {
    for (engine::MenuItemImage* button : menuButtons()) {
        button->setEnabled(enabled);
    }
    // Enabling all eight also enables Continue, so its own state is put back from the context.
    // Pass true only once the buttons exist, as continueButton is used here without a test.
    if (enabled) {
        continueButton->setEnabled(GameContext::current()->getisDisplayContinue());
    }
}

// The common end of OK and Cancel. Clearing the three pointers makes their getters return nullptr
// again, and clearing the flag lets the question be opened anew.
void PWKMainLayer::closeResetLayer() {
    setButtonsEnabled(true);
    playButtonClick();
    removeChild(resetLayer.get());
    resetLayer = nullptr;
    resetOKButton = nullptr;
    resetCancelButton = nullptr;
    isResetShown = false;
}

// The deal number and the saved game stay.
void PWKMainLayer::resetOKPress(engine::MenuItemImage*) {
    if (!isResetShown) {
        return;
    }
    closeResetLayer();
    records()->resetGameRecords();
    // Comes after the reset, so that the labels are filled from the records as the reset left
    // them.
    showStatistics();
}

void PWKMainLayer::resetCancelPress(engine::MenuItemImage*) {
    if (isResetShown) {
        closeResetLayer();
    }
}

void PWKMainLayer::backKeyPressed() {
    // With the question open the back key answers Cancel. Otherwise it ends the program, through
    // the latch, so that it cannot cut into a scene change already begun.
    if (isResetShown) {
        resetCancelPress(nullptr);
    } else if (leaving.take()) {
        engine::Director::current()->end();
    }
}

void PWKMainLayer::windowResized(engine::Size previous) {
    // No Continue button means that the menu was never built and the help is the child, so the
    // base class handles the change.
    if (!continueButton) {
        engine::Layer::windowResized(previous);
        return;
    }
    fitToWindow(previous);
    removeAllChildren();
    initViewWithImage();
    // initViewWithImage has made new buttons and written the deal number, so the state of Continue
    // and the blank label are applied again. The question comes last because setupResetLayer
    // disables the buttons enabled here.
    setButtonsEnabled(true);
    if (!GameContext::current()->getisDisplayContinue()) {
        dealLabel->setString(" ");
    }
    if (isResetShown) {
        setupResetLayer();
    }
}

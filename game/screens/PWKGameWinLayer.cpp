/*
 * Shows the result of a won game and enters it in the records. The constructor builds the view
 * from the moves and time held by GameContext, and only then updates the records. A resize runs
 * the view's building again but not the constructor, so whatever must happen once per win belongs
 * in the constructor, and the verdict on a record is kept in isRecord between builds. New game and
 * menu each replace the scene and share the isLeaving guard, while rating leaves this screen in
 * place.
 */
#include "game/screens/PWKGameWinLayer.h"

#include "game/resources/GameContext.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"
#include "game/resources/Pictures.h"
#include "game/screens/ButtonClick.h"
#include "game/screens/ScreenScale.h"
#include "game/screens/PWKMainLayer.h"
#include "game/screens/PlayTimeText.h"
#include "game/screens/ScreenPlace.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace screen_place;

namespace {

constexpr const char* resultFont = "fontcuyuan48-h.fnt";
constexpr engine::Colour3 resultColour{255, 246, 0};

} // namespace

// Recorded after the view is built: the record mark compares with the records as they were
// before this game.
PWKGameWinLayer::PWKGameWinLayer() {
    initViewWithImage();
    GameContext* app = GameContext::current();
    app->showOrCloseAdMob(false, bannerAtBottom);
    records()->updateGameWinRecord(app->getplayStep(), app->getplayTime());
    setBackKeyEnabled(true);
    // Played here and not in initViewWithImage, so resizing the window does not sound the win
    // again.
    if (app->getisMusicOn()) {
        app->getSound()->playwinSound();
    }
}

engine::RefPtr<engine::Scene> PWKGameWinLayer::scene() {
    return sceneWith(engine::makeRef<PWKGameWinLayer>());
}

// Equal counts as a record; with no records yet every win is one.
bool PWKGameWinLayer::isNewRecord(int moves, std::int64_t timeMs, int leastMoves, int bestTimeMs) {
    return moves <= leastMoves || timeMs <= bestTimeMs || (leastMoves == 0 && bestTimeMs == 0);
}

void PWKGameWinLayer::initViewWithImage() {
    engine::Size size = window();
    viewScale =
        addCentredBackground(*this, pictureSprite("gameover_bg_youwin_normal"), "win screen");
    addResult(size.width / 2, size.height / 2);
    addLabels();
    // The deal that the new-game button draws depends on how long the game took.
    srand48(static_cast<long>(GameContext::current()->getplayTime()));
    addWinAnimation();
    addButtons();
    GameContext::current()->setisNeedShowAdMob(false);
}

void PWKGameWinLayer::addResult(float centreX, float centreY) {
    auto panel = pictureSprite("gameover_bg_moves_normal");
    panel->setScale(viewScale);
    panel->setPosition(centreX, centreY);
    addChild(panel);
    GameContext* app = GameContext::current();
    // Empty only on the first build. When a resize comes here again, the stored records already
    // include this game, and comparing anew would measure it against itself.
    if (!isRecord) {
        isRecord = isNewRecord(app->getplayStep(), app->getplayTime(),
                               records()->getgameScoreLeastStep(), records()->getgameScoreTime());
    }
    // The optional surely holds a value by now. Without a record the method ends here and
    // newRecordMark stays null, which is how its getter reports that there is no mark.
    if (!*isRecord) {
        return;
    }
    newRecordMark = pictureSprite("gameover_dec_newrecord_normal");
    newRecordMark->setScale(viewScale);
    newRecordMark->setPosition(C(80), Y(200));
    addChild(newRecordMark);
}

engine::RefPtr<engine::BitmapFontLabel> PWKGameWinLayer::resultLabel(const std::string& text,
                                                                     double leftX, float y) {
    auto label = engine::BitmapFontLabel::create(text, resultFont);
    label->setColour(resultColour);
    label->setScale(viewScale);
    // Labels are placed by their centre, so half the shown width is added to keep the left edge at
    // leftX: a text 80 wide at scale 0.5 is centred 20 to the right of it. Longer numbers
    // therefore grow to the right only.
    label->setPosition(C(static_cast<float>(leftX)) + label->contentSize().width * viewScale / 2,
                       y);
    addChild(label);
    return label;
}

void PWKGameWinLayer::addLabels() {
    GameContext* app = GameContext::current();
    moveCountLabel = resultLabel(std::to_string(app->getplayStep()), 236, Y(163));
    timeLabel = resultLabel(playTimeText(app->getplayTime()), 228, Y(128));
}

// Slides in from beyond the right edge to the bottom-right corner while, forever, a pause is
// followed by the six pictures in one second.
void PWKGameWinLayer::addWinAnimation() {
    engine::Size size = window();
    winSprite = pictureSprite("gameover_bg_youwin01_normal");
    winSprite->setScale(viewScale);
    winSprite->setPosition(X(640), Y(130));
    addChild(winSprite);
    engine::Size shown = winSprite->contentSize();
    // The target is the centre that makes the picture touch both edges: in a window 800 wide, a
    // picture of 200 by 100 at scale 0.5 stops at (750, 25). This action and the endless one below
    // run side by side.
    winSprite->runAction(engine::moveTo(
        slideInTime, {size.width - shown.width * viewScale / 2, shown.height * viewScale / 2}));
    std::vector<engine::SpriteFrame> frames;
    for (int digit = 1; digit <= animationFrames; ++digit) {
        // The fixed 0 before the digit gives 01 to 06; the pattern holds for at most nine
        // pictures, as a tenth would be named 010.
        std::string name = "gameover_bg_youwin0" + std::to_string(digit) + "_normal";
        // A picture that cannot be found is left out and the loop runs with the others.
        if (auto picture = pictureTexture(name)) {
            frames.push_back({picture, engine::Rect({0, 0}, picture->pixelSize())});
        }
    }
    // With no frames at all, the first picture still slides in and simply stays still.
    if (!frames.empty()) {
        winSprite->runAction(engine::repeatForever(engine::sequence(
            {engine::delayTime(animationPause), engine::animate(frames, animationTime)})));
    }
}

void PWKGameWinLayer::addButtons() {
    newGameButton = pictureButton("gameover_btn_newgame_normal", "gameover_btn_newgame_selected",
                                  [this](engine::MenuItemImage& sender) { newGamePress(&sender); });
    menuButton = pictureButton("gameover_btn_menu_normal", "gameover_btn_menu_selected",
                               [this](engine::MenuItemImage& sender) { menuPress(&sender); });
    rateButton =
        pictureButton("homepage_btn_gameoverrate_normal", "homepage_btn_gameoverrate_selected",
                      [this](engine::MenuItemImage& sender) { rateUsPress(&sender); });
    float s = viewScale;
    engine::Size newGame = newGameButton->contentSize();
    engine::Size menu = menuButton->contentSize();
    engine::Size rate = rateButton->contentSize();
    newGameButton->setScale(s);
    // The buttons hang from a common top edge at Y(108), hence the half height taken off each.
    newGameButton->setPosition(C(140) + newGame.width * s / 2, Y(108) - newGame.height * s / 2);
    // Measured from the centre as the new-game button is, so the two never overlap on wide
    // windows.
    menuButton->setScale(s);
    // The new-game button's full shown width is added, so the gap between the two is always C(160)
    // - C(140), however wide that picture is.
    menuButton->setPosition(C(160) + newGame.width * s + menu.width * s / 2,
                            Y(108) - menu.height * s / 2);
    rateButton->setScale(s);
    rateButton->setPosition(X(15) + rate.width * s / 2, Y(8) + rate.height * s / 2);
    addChild(engine::Menu::create({newGameButton, menuButton, rateButton}), 1);
}

// Nothing is abandoned here, unlike a new game from the pause screen: the constructor has already
// recorded this game as won.
void PWKGameWinLayer::newGamePress(engine::MenuItemImage*) {
    if (isLeaving) {
        return;
    }
    isLeaving = true;
    playButtonClick();
    records()->setCurGamePlayNum(records()->getRandomPlay());
    GameContext* app = GameContext::current();
    app->getConfig()->setisGameContinue(false);
    engine::Director::current()->replaceScene(PWKPlayLayer::scene());
    app->setisNeedShowAdMob(true);
}

void PWKGameWinLayer::menuPress(engine::MenuItemImage*) {
    if (isLeaving) {
        return;
    }
    isLeaving = true;
    GameContext* app = GameContext::current();
    if (app->getisMusicOn()) {
        app->getSound()->playSoundBtnClick();
        app->playBackgroundSound();
    }
    engine::Director::current()->replaceScene(PWKMainLayer::scene());
    app->setisNeedShowAdMob(true);
}

// isLeaving is tested but not set: the player stays on this screen, and the other buttons and the
// back key go on working.
void PWKGameWinLayer::rateUsPress(engine::MenuItemImage*) {
    if (isLeaving) {
        return;
    }
    playButtonClick();
    GameContext::current()->rate();
    records()->setisRateUS(true);
}

// Goes through menuPress and so through its guard; the null sender is harmless because the handler
// ignores it.
void PWKGameWinLayer::backKeyPressed() {
    menuPress(nullptr);
}

void PWKGameWinLayer::windowResized(engine::Size previous) {
    fitToWindow(previous);
    // Cleared by hand because addResult assigns the mark only for a record, whereas each build
    // assigns the labels, buttons and winning picture again. The slide and the loop start over
    // with the new picture.
    newRecordMark = nullptr;
    removeAllChildren();
    initViewWithImage();
}

/*
 * Runs the paused game as a scene on top of the table and turns each press into a change of the
 * scene stack, the records or the music preference. Two flags decide what a press may do:
 * isLeaving lets one departure through, and isConfirmShown keeps a second question from opening
 * over the first. New game and restart both pass through askQuestion, which hands the panel its OK
 * handler as a member pointer, so one panel builder serves both. Resume and restart pop back to
 * the table, while new game and exit also replace the play scene that the pop uncovers.
 */
#include "game/screens/PWKGamePauseLayer.h"

#include "game/resources/GameContext.h"
#include "game/config/CentredDesign.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"
#include "game/resources/Pictures.h"
#include "game/screens/ButtonClick.h"
#include "game/screens/PWKMainLayer.h"
#include "game/screens/ScreenScale.h"
#include "game/screens/ScreenPlace.h"

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

using namespace screen_place;

namespace {

constexpr engine::Point bannerAtTop{25, 0};

} // namespace

// The banner is closed at the top point before it is asked for at the bottom one. Resuming,
// restarting and dealing a new game later pass false with that same bottom point to take it away
// again.
PWKGamePauseLayer::PWKGamePauseLayer() {
    initViewWithImage();
    GameContext* app = GameContext::current();
    app->showOrCloseAdMob(false, bannerAtTop);
    app->showOrCloseAdMob(true, bannerAtBottom);
    app->setisNeedShowAdMob(true);
    setBackKeyEnabled(true);
}

engine::RefPtr<engine::Scene> PWKGamePauseLayer::scene() {
    return sceneWith(engine::makeRef<PWKGamePauseLayer>());
}

void PWKGamePauseLayer::initViewWithImage() {
    // The scale comes back from fitting the background and must be stored first: placeButtons and
    // setupConfirmLayer size and place everything by it.
    viewScale = addCentredBackground(*this, pictureSprite("pause_bg_desk_normal"), "pause screen");

    resumeButton =
        pictureButton("pause_btn_resume_normal", "pause_btn_resume_selected",
                      [this](engine::MenuItemImage& sender) { resumeGamePress(&sender); });
    newGameButton = pictureButton("pause_btn_newgame_normal", "pause_btn_newgame_selected",
                                  [this](engine::MenuItemImage& sender) { newGamePress(&sender); });
    saveExitButton =
        pictureButton("pause_btn_saveexit_normal", "pause_btn_saveexit_selected",
                      [this](engine::MenuItemImage& sender) { saveExitGamePress(&sender); });
    musicButton = pictureButton("setting_btn_music_normal", "setting_btn_music_selected",
                                [this](engine::MenuItemImage& sender) { musicPress(&sender); });
    // The switch shows music switched off by its pressed look.
    musicButton->setSelectedLook(!GameContext::current()->getisMusicOn());
    placeButtons();
    addChild(engine::Menu::create({resumeButton, newGameButton, saveExitButton, musicButton}), 1);
    GameContext::current()->setisNeedShowAdMob(true);
}

// A column of three in the middle; the music switch's right edge at X(395), its bottom at design
// y 115. The resume button's offset by half its picture's height shrinks with the
// design, as everything else does.
void PWKGamePauseLayer::placeButtons() {
    engine::Size size = window();
    float s = viewScale;
    float resumeHeight = resumeButton->contentSize().height;
    float newGameHeight = newGameButton->contentSize().height;
    float saveExitHeight = saveExitButton->contentSize().height;
    // Positions are centres with y growing upwards. When the view scale equals the design's
    // narrowing, the last two terms cancel and the centre lies L(50) plus half a new-game button
    // above the middle. With a window 480 high, all heights 60, scale and narrowing 1 and L
    // leaving its number as it is, resume lands at 240 + 50 + 30 + 30 - 30 = 320.
    float resumeY = size.height / 2 + L(50) + newGameHeight * s / 2 + resumeHeight * s / 2 -
                    resumeHeight * static_cast<float>(centredDesignNarrowing()) / 2;
    // Each lower button starts from the one above, less both half heights and a gap of L(7).
    // Continuing the example, new game is at 320 - 30 - 7 - 30 = 253 and save and exit at 186, so
    // 7 stays free between edges whatever the heights are.
    float newGameY = resumeY - resumeHeight * s / 2 - L(7) - newGameHeight * s / 2;
    float saveExitY = newGameY - newGameHeight * s / 2 - L(7) - saveExitHeight * s / 2;
    resumeButton->setPosition(size.width / 2, resumeY);
    newGameButton->setPosition(size.width / 2, newGameY);
    saveExitButton->setPosition(size.width / 2, saveExitY);
    engine::Size music = musicButton->contentSize();
    // Half the scaled size turns the wanted right and bottom edges into a centre: a picture 100
    // wide at scale 0.5 is centred 25 left of X(395).
    musicButton->setPosition(X(395) - music.width * s / 2, Y(115) + music.height * s / 2);
    for (engine::MenuItemImage* item :
         {resumeButton.get(), newGameButton.get(), saveExitButton.get(), musicButton.get()}) {
        item->setScale(s);
    }
}

void PWKGamePauseLayer::setupConfirmLayer() {
    setupConfirmLayer("newgame_bg_desk_normal", &PWKGamePauseLayer::newGameOKPress);
}

// Only builds and adds the panel. Setting isConfirmShown and disabling the four buttons beneath is
// left to the caller, as askQuestion does.
void PWKGamePauseLayer::setupConfirmLayer(
    const char* panelPicture, void (PWKGamePauseLayer::*okPress)(engine::MenuItemImage*)) {
    engine::Size size = window();
    float s = viewScale;
    confirmLayer = engine::makeRef<engine::Layer>();
    auto panel = pictureSprite(panelPicture);
    panel->setScale(s);
    panel->setPosition(size.width / 2, size.height / 2);
    confirmLayer->addChild(panel, 1);
    okButton = pictureButton(
        "newgame_btn_ok_normal", "newgame_btn_ok_selected",
        [this, okPress](engine::MenuItemImage& sender) { (this->*okPress)(&sender); });
    cancelButton =
        pictureButton("newgame_btn_cancel_normal", "newgame_btn_cancel_selected",
                      [this](engine::MenuItemImage& sender) { newGameCancelPress(&sender); });
    okButton->setScale(s);
    // OK and Cancel mirror each other about the middle, their inner edges L(30) from it, so
    // pictures of different widths still leave the same gap.
    okButton->setPosition(size.width / 2 - L(30) - okButton->contentSize().width * s / 2, Y(120));
    cancelButton->setScale(s);
    cancelButton->setPosition(size.width / 2 + L(30) + cancelButton->contentSize().width * s / 2,
                              Y(120));
    confirmLayer->addChild(engine::Menu::create({okButton, cancelButton}), 1);
    // Above the four buttons' menu, which came first at the same z-order.
    addChild(confirmLayer, 1);
}

// Needs the buttons to exist, so initViewWithImage has to have run before.
void PWKGamePauseLayer::setButtonsEnabled(bool enabled) {
    for (engine::MenuItemImage* item :
         {newGameButton.get(), resumeButton.get(), musicButton.get(), saveExitButton.get()}) {
        item->setEnabled(enabled);
    }
}

// Undoes what askQuestion and setupConfirmLayer set up, for either question. Clearing restartTable
// as well lets go of the table when a restart is cancelled, so no later question finds it still
// set.
void PWKGamePauseLayer::closeConfirmLayer() {
    removeChild(confirmLayer.get());
    confirmLayer = nullptr;
    okButton = nullptr;
    cancelButton = nullptr;
    restartTable = nullptr;
    setButtonsEnabled(true);
    isConfirmShown = false;
}

// A latch: nothing in this class sets isLeaving back, so one screen object leaves once. Without
// it, a second press before the scene changes would pop or replace a scene twice.
bool PWKGamePauseLayer::startLeaving() {
    if (isLeaving) {
        return false;
    }
    isLeaving = true;
    return true;
}

void PWKGamePauseLayer::resumeGamePress(engine::MenuItemImage*) {
    if (!startLeaving()) {
        return;
    }
    playButtonClick();
    GameContext* app = GameContext::current();
    app->showOrCloseAdMob(false, bannerAtBottom);
    app->setisNeedShowAdMob(false);
    engine::Director::current()->popScene();
    app->isGamePaused = false;
}

void PWKGamePauseLayer::newGamePress(engine::MenuItemImage*) {
    askQuestion("newgame_bg_desk_normal", &PWKGamePauseLayer::newGameOKPress);
}

// The flags are tested here although askQuestion tests them again, because restartTable is stored
// in between: a call while another question is open must not change the table which that question
// is about.
void PWKGamePauseLayer::restartPress(engine::RefPtr<PWKPlayLayer> table) {
    if (isLeaving || isConfirmShown || !table) {
        return;
    }
    restartTable = std::move(table);
    askQuestion("newgame_bg_restart_normal", &PWKGamePauseLayer::restartOKPress);
}

// The flag goes up together with the disabled buttons; from then on the back key cancels the
// question instead of resuming the game.
void PWKGamePauseLayer::askQuestion(const char* panelPicture,
                                    void (PWKGamePauseLayer::*okPress)(engine::MenuItemImage*)) {
    if (isLeaving || isConfirmShown) {
        return;
    }
    playButtonClick();
    setupConfirmLayer(panelPicture, okPress);
    isConfirmShown = true;
    setButtonsEnabled(false);
}

// The same deal again on the table below, which is dealt afresh once the pause screen is gone.
void PWKGamePauseLayer::restartOKPress(engine::MenuItemImage*) {
    // The table is tested first, so a call without one does not use up the single departure and
    // the other buttons keep working.
    if (!restartTable || !startLeaving()) {
        return;
    }
    playButtonClick();
    records()->abandonLastGame();
    GameContext* app = GameContext::current();
    app->showOrCloseAdMob(false, bannerAtBottom);
    app->setisNeedShowAdMob(false);
    restartTable->restartGame();
    // Released by hand, since closeConfirmLayer, which otherwise clears it, does not run on this
    // path.
    restartTable = nullptr;
    engine::Director::current()->popScene();
    app->isGamePaused = false;
}

// The abandoned game counts as played when a game was saved as the pause opened and not
// counted yet (a lost game is); a game paused while it was still being dealt saved nothing and
// counts nothing, as on the main menu. The count, the stored game's removal and the new deal
// are one write: a kill during the new deal leaves nothing to continue.
void PWKGamePauseLayer::newGameOKPress(engine::MenuItemImage*) {
    if (!startLeaving()) {
        return;
    }
    playButtonClick();
    {
        // The transaction lasts until the closing brace, so it has ended before the configuration
        // and the scenes are touched.
        auto transaction = records()->recordsTransaction();
        records()->abandonLastGame();
        records()->setCurGamePlayNum(records()->getRandomPlay());
    }
    GameContext* app = GameContext::current();
    app->getConfig()->setisGameContinue(false);
    app->showOrCloseAdMob(false, bannerAtBottom);
    app->setisNeedShowAdMob(false);
    engine::Director* director = engine::Director::current();
    // The order matters: the pop removes this screen and brings the old play scene to the top, and
    // the replacement then takes that scene's place. Replacing alone would leave the old table on
    // the stack beneath the new one.
    director->popScene();
    director->replaceScene(PWKPlayLayer::scene());
}

// Serves the Cancel button of both questions and the back key, which passes no sender.
void PWKGamePauseLayer::newGameCancelPress(engine::MenuItemImage*) {
    if (isLeaving || !isConfirmShown) {
        return;
    }
    playButtonClick();
    closeConfirmLayer();
}

// Nothing is saved here: the game was saved when this screen was pushed.
void PWKGamePauseLayer::saveExitGamePress(engine::MenuItemImage*) {
    if (!startLeaving()) {
        return;
    }
    GameContext* app = GameContext::current();
    if (app->getisMusicOn()) {
        app->getSound()->playSoundBtnClick();
        app->playBackgroundSound();
    }
    engine::Director* director = engine::Director::current();
    director->purgeCachedData();
    // Pop and replace as in newGameOKPress, so that the main menu does not end up on top of the
    // paused table.
    director->popScene();
    app->setisNeedShowAdMob(true);
    director->replaceScene(PWKMainLayer::scene());
}

// Only the stored preference and the look change; the music neither starts nor stops.
void PWKGamePauseLayer::musicPress(engine::MenuItemImage*) {
    if (isLeaving) {
        return;
    }
    GameContext* app = GameContext::current();
    // Switching off returns without a click. Switching on calls the click directly, at a moment
    // when the stored preference still says off.
    if (app->getisMusicOn()) {
        musicButton->setSelectedLook(true);
        app->setisMusicOn(false);
        return;
    }
    app->getSound()->playSoundBtnClick();
    musicButton->setSelectedLook(false);
    app->setisMusicOn(true);
}

// The innermost thing closes first: an open question is cancelled and the game stays paused, and
// the next press resumes it.
void PWKGamePauseLayer::backKeyPressed() {
    if (isConfirmShown) {
        newGameCancelPress(nullptr);
    } else {
        resumeGamePress(nullptr);
    }
}

void PWKGamePauseLayer::windowResized(engine::Size previous) {
    fitToWindow(previous);
    removeAllChildren();
    initViewWithImage();
    if (isConfirmShown) {
        setupConfirmLayer();
        // The four buttons were just built again as new objects, so they have to be disabled anew
        // while a question lies over them.
        setButtonsEnabled(false);
    }
}

#include "game/screens/PWKGameLoseLayer.h"

#include "game/resources/GameContext.h"
#include "game/play/PWKPlayLayer.h"
#include "game/resources/PWKResourceManager.h"
#include "game/resources/Pictures.h"
#include "game/screens/ButtonClick.h"
#include "game/config/CentredDesign.h"
#include "game/screens/ScreenScale.h"
#include "game/screens/ScreenPlace.h"

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

#include <algorithm>
#include <vector>

using namespace screen_place;

namespace {

void resumeMainLoop() {
    engine::Director* director = engine::Director::current();
    if (director->isPaused()) {
        director->resume();
    }
}

} // namespace

PWKGameLoseLayer::PWKGameLoseLayer() {
    initViewWithImage();
    GameContext::current()->showOrCloseAdMob(false, bannerAtBottom);
    setBackKeyEnabled(true);
}

engine::RefPtr<PWKGameLoseLayer> PWKGameLoseLayer::create() {
    return engine::makeRef<PWKGameLoseLayer>();
}

void PWKGameLoseLayer::initViewWithImage() {
    engine::Size size = engine::Director::current()->winSize();
    auto background = pictureSprite("restart_bg_desk_normal");
    // A panel over the table: it shrinks with the centred design, with no felt around it.
    viewScale =
        screenScale(*background, "lose panel") * static_cast<float>(centredDesignNarrowing());
    background->setScale(viewScale);
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);

    restartButton =
        pictureButton("restart_btn_restart_normal", "restart_btn_restart_selected",
                      [this](engine::MenuItemImage& sender) { restartGamePress(&sender); });
    newGameButton = pictureButton("restart_btn_newgame_normal", "restart_btn_newgame_selected",
                                  [this](engine::MenuItemImage& sender) { newGamePress(&sender); });
    continueButton =
        pictureButton("restart_btn_continue_normal", "restart_btn_continue_selected",
                      [this](engine::MenuItemImage& sender) { continuePress(&sender); });
    rewindButton = pictureButton("restart_btn_rewind_normal", "restart_btn_rewind_selected",
                                 [this](engine::MenuItemImage& sender) { rewindPress(&sender); });
    // One row centred on the panel, the buttons Y(10) apart, in the order of the menu.
    std::vector<engine::RefPtr<engine::MenuItemImage>> row{restartButton, newGameButton,
                                                           continueButton, rewindButton};
    float s = viewScale;
    float gap = static_cast<float>(centredDesignLength(10));
    float width = gap * static_cast<float>(row.size() - 1);
    for (const auto& button : row) {
        width += button->contentSize().width * s;
    }
    float left = size.width / 2 - width / 2;
    for (const auto& button : row) {
        float half = button->contentSize().width * s / 2;
        button->setScale(s);
        button->setPosition(left + half, Y(100));
        left += 2 * half + gap;
    }
    addChild(engine::Menu::create({restartButton, newGameButton, continueButton, rewindButton}), 1);
    GameContext::current()->setisNeedShowAdMob(false);
}

// The old table stays until the new one replaces it at the frame's end: with the game no longer
// over, its back key and pause button would push a pause screen over the new deal and save the
// lost game over the store.
void PWKGameLoseLayer::quietTable(PWKPlayLayer* play) {
    if (!play) {
        return;
    }
    play->setBackKeyEnabled(false);
    for (engine::MenuItemImage* button : {play->getshowButtonItem(), play->getpauseButton(),
                                          play->getundoButton(), play->gethintButton()}) {
        if (button) {
            button->setEnabled(false);
        }
    }
}

bool PWKGameLoseLayer::takeAnswer() {
    if (isAnswered) {
        return false;
    }
    isAnswered = true;
    playButtonClick();
    return true;
}

// The lost game was counted when it was lost: dealing it again counts nothing more.
void PWKGameLoseLayer::restartGamePress(engine::MenuItemImage*) {
    engine::RefPtr<PWKGameLoseLayer> keep(referenceCount() > 0 ? this : nullptr);
    if (!takeAnswer()) {
        return;
    }
    GameContext* app = GameContext::current();
    app->setisGameOver(false);
    app->setisLoseContinue(false);
    resumeMainLoop();
    removeFromParent();
    engine::Scene* scene = engine::Director::current()->runningScene();
    std::vector<engine::RefPtr<engine::Node>> children =
        scene ? scene->children() : std::vector<engine::RefPtr<engine::Node>>{};
    for (const auto& child : children) {
        if (auto* play = dynamic_cast<PWKPlayLayer*>(child.get())) {
            play->restartGame();
        }
    }
    app->setisNeedShowAdMob(true);
}

// As with a restart, the lost game is already counted; its stored table goes with the new
// deal's number in one write, so a kill during the new deal leaves nothing to continue.
void PWKGameLoseLayer::newGamePress(engine::MenuItemImage*) {
    engine::RefPtr<PWKGameLoseLayer> keep(referenceCount() > 0 ? this : nullptr);
    if (!takeAnswer()) {
        return;
    }
    GameContext* app = GameContext::current();
    app->setisGameOver(false);
    app->setisLoseContinue(false);
    resumeMainLoop();
    quietTable(dynamic_cast<PWKPlayLayer*>(parent()));
    removeFromParent();
    {
        auto transaction = records()->recordsTransaction();
        records()->abandonLastGame();
        records()->setCurGamePlayNum(records()->getRandomPlay());
    }
    app->getConfig()->setisGameContinue(false);
    engine::Director::current()->replaceScene(PWKPlayLayer::scene());
    app->setisNeedShowAdMob(true);
}

// Playing on takes the loss back: the game is counted again when it really ends.
void PWKGameLoseLayer::continuePress(engine::MenuItemImage*) {
    engine::RefPtr<PWKGameLoseLayer> keep(referenceCount() > 0 ? this : nullptr);
    if (takeAnswer()) {
        playOn();
    }
}

// Playing on from the latest position that can still be won.
void PWKGameLoseLayer::rewindPress(engine::MenuItemImage*) {
    engine::RefPtr<PWKGameLoseLayer> keep(referenceCount() > 0 ? this : nullptr);
    if (!takeAnswer()) {
        return;
    }
    engine::RefPtr<PWKPlayLayer> play(dynamic_cast<PWKPlayLayer*>(parent()));
    playOn();
    if (play) {
        play->rewindPress();
    }
}

void PWKGameLoseLayer::playOn() {
    GameContext* app = GameContext::current();
    auto* play = dynamic_cast<PWKPlayLayer*>(parent());
    app->setisGameOver(false);
    app->setisLoseContinue(true);
    engine::Director::current()->resume();
    removeFromParent();
    auto transaction = records()->recordsTransaction();
    records()->setgameScorePlayCount(std::max(records()->getgameScorePlayCount() - 1, 0));
    if (play) {
        play->setisGameCounted(false);
    }
    records()->setisLastGameCounted(false);
    app->setisNeedShowAdMob(true);
}

void PWKGameLoseLayer::backKeyPressed() {
    continuePress(nullptr);
}

// Everything on the play screen that is not a card: the table, the placeholders, the counters,
// the button strip with its toggle, and what the buttons and the back key do.
#include "game/play/PWKPlayLayer.h"

#include "game/play/PlayScreenDialogs.h"
#include "game/resources/GameContext.h"
#include "game/cards/TableContext.h"
#include "game/config/ScreenPlacement.h"
#include "game/resources/PWKResourceManager.h"
#include "game/resources/Pictures.h"
#include "game/config/CentredDesign.h"
#include "game/config/CoverScale.h"
#include "game/resources/StoreKeys.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

#include <cmath>

using screen_place::stretchedY;
using screen_place::X;

namespace {

constexpr engine::Colour3 labelColour{255, 246, 0};
constexpr float toggleFrameTime = 0.05f;
constexpr float slideTime = 0.45f;
constexpr const char* labelFont = "fontcuyuan24-h.fnt";

engine::RefPtr<engine::FiniteTimeAction> toggleAnimation(bool opening) {
    std::vector<engine::SpriteFrame> frames;
    for (int i = 1; i <= 9; ++i) {
        int number = opening ? 10 - i : i;
        if (auto texture = pictureTexture("play_btn_up" + std::to_string(number) + "_normal")) {
            frames.push_back({texture, {{0, 0}, texture->pixelSize()}});
        }
    }
    return engine::animate(frames, toggleFrameTime * static_cast<float>(frames.size()));
}

} // namespace

void PWKPlayLayer::initViewWithImage() {
    const PWKConfig& config = currentConfig();
    float W = tableWindowSize().width;
    float H = tableWindowSize().height;
    std::string theme = PWKResourceManager::defaultResourceManager()->getgameThemeName();

    auto background = pictureSprite("setting_bg_" + theme + "_normal");
    float cover = coverScale(*background, H);
    background->setScale(cover);
    // The felt covers the window and the placeholders take the cards' scale; the icons, labels
    // and buttons shrink with the width on windows narrower than 3:2, so that the labels beside
    // the columns keep within the window.
    viewScale = cover * static_cast<float>(centredDesignNarrowing());
    background->setPosition(W / 2, H / 2);
    addChild(background);

    float x = 13 * W / 480 + config.getcardWidth() / 2 * W / 480;
    for (int i = 0; i < columnCount; ++i) {
        auto placeholder = pictureSprite("play_card_arae_normal");
        placeholder->setScale(cover);
        placeholder->setPosition(x, stretchedY(260) - config.getcardHeight() / 2 * H / 320);
        addChild(placeholder);
        x += (config.getcardWidth() + config.getcardBuildXSpace()) * W / 480;
    }
    float cellY = stretchedY(207);
    for (int i = 0; i < cellCount; ++i) {
        auto placeholder = pictureSprite("play_bg_arae_normal");
        placeholder->setScale(cover);
        placeholder->setPosition(std::trunc(X(419.5f) + X(39) / 2), std::trunc(cellY));
        addChild(placeholder);
        cellY -= stretchedY(58);
    }
    engine::Rect firstFoundation;
    for (int i = 0; i < foundationCount; ++i) {
        auto placeholder = pictureSprite("play_bg_" + theme + "arae_normal");
        placeholder->setScale(cover);
        placeholder->setPosition(X(364) + static_cast<float>(i) * X(31), stretchedY(294));
        addChild(placeholder);
        if (i == 0) {
            firstFoundation = placeholder->boundingBox();
        }
    }
    auto hand = pictureSprite("play_bg_hand_normal");
    hand->setScale(viewScale);
    hand->setPosition(X(410), stretchedY(294) - firstFoundation.size.height / 2 - stretchedY(10));
    addChild(hand);

    moveCountLabel = engine::BitmapFontLabel::create("0", labelFont);
    moveCountLabel->setColour(labelColour);
    moveCountLabel->setAnchorPoint({0, 0.5f});
    moveCountLabel->setScale(viewScale);
    moveCountLabel->setPosition(X(420), hand->position().y);
    addChild(moveCountLabel);

    clockSprite = pictureSprite("play_bg_watch_normal");
    clockSprite->setScale(viewScale);
    clockSprite->setPosition(X(410), stretchedY(225));
    addChild(clockSprite);

    timeLabel = engine::BitmapFontLabel::create("00:00", labelFont);
    timeLabel->setColour(labelColour);
    timeLabel->setAnchorPoint({0, 0.5f});
    timeLabel->setScale(viewScale);
    timeLabel->setPosition(X(420), stretchedY(245));
    addChild(timeLabel);

    createButtonLayer();

    showButtonNormalSprite = pictureSprite("play_btn_up1_normal");
    showButtonSelectedSprite = pictureSprite("play_btn_up9_normal");
    showButtonItem = engine::makeRef<engine::MenuItemImage>(
        showButtonNormalSprite, showButtonSelectedSprite, nullptr,
        [this](engine::MenuItemImage& sender) { showButtonBtnPress(&sender); });
    showButtonItem->setScale(viewScale);
    showButtonItem->setPosition(showButtonNormalSprite->contentSize().width / 2 * viewScale,
                                stretchedY(295));
    auto toggleMenu = engine::Menu::create({showButtonItem});
    toggleMenu->setPosition(0, 0);
    addChild(toggleMenu);
}

void PWKPlayLayer::createButtonLayer() {
    float H = tableWindowSize().height;
    pauseButton = pictureButton("play_btn_pause_normal", "play_btn_pause_selected",
                                [this](engine::MenuItemImage& sender) { pausePress(&sender); });
    undoButton = pictureButton("play_btn_operatecancel_normal", "play_btn_operatecancel_selected",
                               [this](engine::MenuItemImage& sender) { undoPress(&sender); });
    hintButton = pictureButton("play_btn_hint_normal", "play_btn_hint_selected",
                               [this](engine::MenuItemImage& sender) { hintPress(&sender); });
    buttonBar = pictureSprite("play_bg_line_normal");
    buttonBar->setScale(viewScale);
    buttonBar->setPosition(buttonBar->contentSize().width / 2 * viewScale, 295 * H / 320);
    addChild(buttonBar);
    auto menu = engine::Menu::create({pauseButton, undoButton, hintButton});
    menu->setPosition(0, 0);
    buttonBar->addChild(menu, 1);
    // One design unit of the screen, in the strip's own (scaled) coordinates.
    float unit = static_cast<float>(centredDesignUnit()) / viewScale;
    pauseButton->setPosition(50 * unit, 20 * unit);
    undoButton->setPosition(100 * unit, 20 * unit);
    hintButton->setPosition(150 * unit, 20 * unit);
}

void PWKPlayLayer::showButtonBtnPress(engine::MenuItemImage* sender) {
    if (sender) {
        showButtonItem->setEnabled(false);
    }
    playTableSound(&PWKSound::playSoundBtnClick);
    slideButtonBar();
    for (engine::MenuItemImage* button : {pauseButton.get(), hintButton.get(), undoButton.get()}) {
        button->setEnabled(false);
    }
}

// A key stands for a button of the strip: the strip comes back into sight if it had slid away,
// and its buttons stay live meanwhile, so that keys typed quickly all count.
void PWKPlayLayer::showButtonBarForKey() {
    if (isButtonBarShown) {
        barShownTime = 0;
        return;
    }
    slideButtonBar();
}

// Toggles the strip; the toggle itself is off until the slide ends.
void PWKPlayLayer::slideButtonBar() {
    isButtonBarShown = !isButtonBarShown;
    float H = tableWindowSize().height;
    float x = static_cast<float>((isButtonBarShown ? 93 : -93) * centredDesignUnit());
    showButtonNormalSprite->runAction(toggleAnimation(isButtonBarShown));
    buttonBar->runAction(engine::sequence({engine::moveTo(slideTime, {x, 295 * H / 320}),
                                           engine::callFunc([this] { setBtnEnable(); })}));
    auto up1 = pictureTexture("play_btn_up1_normal");
    auto up9 = pictureTexture("play_btn_up9_normal");
    showButtonNormalSprite->setTexture(isButtonBarShown ? up9 : up1);
    showButtonSelectedSprite->setTexture(isButtonBarShown ? up1 : up9);
    if (isButtonBarShown) {
        barShownTime = 0;
        GameContext::current()->showOrCloseAdMob(false, {25, 0});
    }
    showButtonItem->setEnabled(false);
    barHiddenTime = 0;
}

// Nothing is live under the lose panel.
void PWKPlayLayer::setBtnEnable() {
    if (GameContext::current()->getisGameOver()) {
        return;
    }
    for (engine::MenuItemImage* button :
         {showButtonItem.get(), pauseButton.get(), undoButton.get(), hintButton.get()}) {
        button->setEnabled(true);
    }
}

void PWKPlayLayer::saveForPause() {
    for (const auto& card : *pokerCardList) {
        card->setisDark(false);
    }
    removeHighlightedCardBg();
    // Cards picked up stay picked up for after the pause; a drag under way ends, since the
    // finger that made it is gone when the table comes back.
    if (movingCardGroup->getisDragging()) {
        movingCardGroup->setisDragging(false);
        for (const auto& card : *movingCardList) {
            card->setisSelected(true);
        }
        reLayoutCards();
    }
    GameContext& app = *GameContext::current();
    PWKResourceManager* resources = PWKResourceManager::defaultResourceManager();
    if (operationController->gethistoryList().size() > 1 && !operationController->getisDealing()) {
        engine::RefPtr<CardOperation> pickUp(operationController->currentOperation());
        setRestorePoint();
        // The pick-up is recorded again after the snapshot, so that the first tap after the
        // pause carries the raised cards as it would have before it.
        if (!movingCardList->empty() && pickUp && pickUp->getoperation() == OperationSelect) {
            operationController->addOperation(pickUp.get());
        }
        resources->saveLastGame(operationController->toString(), isGameCounted);
        app.setisDisplayContinue(true);
    } else {
        app.setisDisplayContinue(false);
        resources->saveLastGame(std::string(storeKeys::noSavedGame));
    }
}

void PWKPlayLayer::pausePress(engine::MenuItemImage*) {
    openPauseScreen();
}

engine::RefPtr<engine::Scene> PWKPlayLayer::openPauseScreen() {
    if (isLeaving) {
        return {};
    }
    GameContext& app = *GameContext::current();
    playTableSound(&PWKSound::playSoundBtnClick);
    saveForPause();
    app.showOrCloseAdMob(false, {25, 0});
    app.setisNeedShowAdMob(false);
    app.isGamePaused = true;
    engine::RefPtr<engine::Scene> pause = PlayScreenDialogs::current()->pauseScene();
    askForScene(pause, true);
    return pause;
}

// As the pause button, but the banner goes first.
void PWKPlayLayer::backKeyPressed() {
    GameContext& app = *GameContext::current();
    if (app.getisGameOver() || isLeaving) {
        return;
    }
    app.showOrCloseAdMob(false, {25, 10});
    app.setisNeedShowAdMob(false);
    playTableSound(&PWKSound::playSoundBtnClick);
    saveForPause();
    app.isGamePaused = true;
    askForScene(PlayScreenDialogs::current()->pauseScene(), true);
}

// Refused while cards fly or are dealt; the sound plays either way.
void PWKPlayLayer::undoPress(engine::MenuItemImage*) {
    playTableSound(&PWKSound::playSoundUndo);
    if (!isCardMoving() && !operationController->getisDealing()) {
        isUndoRequested = true;
    }
}

void PWKPlayLayer::hintPress(engine::MenuItemImage*) {
    playTableSound(&PWKSound::playSoundHint);
    isGameEnded = false;
    GameContext::current()->setisLoseContinue(false);
    operateHint();
}

void PWKPlayLayer::askForScene(engine::RefPtr<engine::Scene> scene, bool push) {
    if (isLeaving) {
        return;
    }
    isLeaving = true;
    engine::Director* director = engine::Director::current();
    if (push) {
        director->pushScene(std::move(scene));
    } else {
        director->replaceScene(std::move(scene));
    }
}

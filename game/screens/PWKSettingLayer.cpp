/*
 * Lets the player turn a disc to a table colour and switch the music, and stores the colour on the
 * way back to the main menu. The angle is the leading state: touches change it through
 * rotateColorDisc, and changedColor derives the theme and the background picture from it. The
 * constructor goes the other way, from the stored theme to a first angle. initViewWithImage builds
 * all pictures and buttons anew, so the constructor and windowResized share it, and whatever the
 * player has turned to must be put back after it.
 */
#include "game/screens/PWKSettingLayer.h"

#include "game/resources/GameContext.h"
#include "game/resources/PWKResourceManager.h"
#include "game/screens/ButtonClick.h"
#include "game/config/CentredDesign.h"
#include "game/config/CoverScale.h"
#include "game/screens/ColourDisc.h"
#include "game/screens/PWKMainLayer.h"
#include "game/resources/Pictures.h"
#include "game/screens/ScreenPlace.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

using namespace screen_place;

namespace {

std::string backgroundName(int theme) {
    return "setting_bg_" + PWKResourceManager::themeName(theme) + "_normal";
}

} // namespace

PWKSettingLayer::PWKSettingLayer() {
    // Read before getInitAngle below, which derives the first angle from it.
    theme = records()->getgameTheme();
    setTouchEnabled(true);
    initViewWithImage();
    GameContext::current()->showOrCloseAdMob(true, bannerAtBottom);
    angle = getInitAngle();
    setBackKeyEnabled(true);
}

engine::RefPtr<engine::Scene> PWKSettingLayer::scene() {
    return sceneWith(engine::makeRef<PWKSettingLayer>());
}

int PWKSettingLayer::getInitAngle() const {
    return colour_disc::initialAngle(theme);
}

bool PWKSettingLayer::isInDiscArea(engine::Point point) {
    return point.x < X(240) && point.y > stretchedY(60);
}

void PWKSettingLayer::initViewWithImage() {
    engine::Size size = window();
    // This is the stored theme's picture, which can differ from the colour turned to;
    // windowResized therefore calls changedColor after a rebuild.
    background = pictureSprite("setting_bg_" + records()->getgameThemeName() + "_normal");
    float cover = coverScale(*background, size.height);
    background->setScale(cover);
    // The felt covers the window; the disc, the decorations and the buttons shrink with the
    // centred design on windows narrower than 3:2, so that they keep within the width.
    viewScale = cover * static_cast<float>(centredDesignNarrowing());
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);
    addDecoration();
    addButtons();
}

void PWKSettingLayer::addDecoration() {
    engine::Size size = window();
    float s = viewScale;
    disc = pictureSprite("setting_turntable_down_normal");
    disc->setScale(s);
    disc->setPosition(0, size.height);
    addChild(disc);
    auto overlay = pictureSprite("setting_turntable_up_normal");
    overlay->setScale(s);
    engine::Size cover = scaledSize(*overlay);
    // Half its size in from the window's top-left corner, so that its edges lie on the window's,
    // while the disc beneath has its centre on that corner.
    overlay->setPosition(cover.width / 2, size.height - cover.height / 2);
    addChild(overlay);
    pointer = pictureSprite("setting_decoration_arrow_normal");
    pointer->setScale(s);
    engine::Size arrow = scaledSize(*pointer);
    engine::Size turntable = scaledSize(*disc);
    // Measured in the disc's own units, so that it points at the middle of a colour on any
    // window.
    float unit = static_cast<float>(centredDesignUnit());
    // The arrow's left edge lies 35 units inside the disc's rim and its top 70 units below the
    // window's. With a unit of 1, a disc 400 wide and an arrow 60 wide, the middle is at 230 - 35
    // = 195 and the left edge at 165, the rim being at 200.
    pointer->setPosition((turntable.width + arrow.width) / 2 - 35 * unit,
                         size.height - 70 * unit - arrow.height / 2);
    addChild(pointer);
    auto edge = pictureSprite("setting_desk_up_normal");
    edge->setScale(s);
    edge->setPosition(size.width / 2, scaledSize(*edge).height / 2);
    addChild(edge);
    auto cards = pictureSprite("setting_decoration_poker_normal");
    cards->setScale(s);
    engine::Size corner = scaledSize(*cards);
    cards->setPosition(size.width - corner.width / 2, size.height - corner.height / 2);
    addChild(cards);
}

void PWKSettingLayer::addButtons() {
    float s = viewScale;
    musicButton = pictureButton("setting_btn_music_normal", "setting_btn_music_selected",
                                [this](engine::MenuItemImage& sender) { musicPress(&sender); });
    musicButton->setScale(s);
    musicButton->setPosition(X(350), stretchedY(170));
    // The selected picture stands for music off, here and in musicPress.
    musicButton->setSelectedLook(!GameContext::current()->getisMusicOn());
    backButton = pictureButton("setting_btn_back_normal", "setting_btn_back_selected",
                               [this](engine::MenuItemImage& sender) { backPress(&sender); });
    backButton->setScale(s);
    engine::Size back = scaledSize(*backButton);
    // X(5) serves both margins, so the gap to the left edge equals the gap to the bottom.
    backButton->setPosition(X(5) + back.width / 2, X(5) + back.height / 2);
    addChild(engine::Menu::create({musicButton, backButton}));
}

// The disc spins in from rotation 0 to angle + 180, the other sector of the same colour.
void PWKSettingLayer::onEnter() {
    engine::Layer::onEnter();
    // rotateBy is relative, so the spin ends at the right place only when it starts from 0: an
    // angle of 60 ends at 240.
    disc->setRotation(0);
    disc->runAction(engine::rotateBy(spinInTime, static_cast<float>(angle + 180)));
    changedColor();
}

// Only marks where a turn starts; a spin still running goes on until a move really turns the disc.
void PWKSettingLayer::touchesBegan(const engine::TouchSet& touches) {
    if (!touches.empty() && isInDiscArea(touches.front()->location)) {
        lastPoint = touches.front()->location;
    }
}

// One step a move event, however far the finger went.
void PWKSettingLayer::touchesMoved(const engine::TouchSet& touches) {
    if (touches.empty()) {
        return;
    }
    if (isInDiscArea(touches.front()->location)) {
        currentPoint = touches.front()->location;
    }
    rotateColorDisc();
}

// The background follows when the finger lifts; while it moves, only the disc turns.
void PWKSettingLayer::touchesEnded(const engine::TouchSet& touches) {
    if (!touches.empty()) {
        changedColor();
    }
}

void PWKSettingLayer::rotateColorDisc() {
    if (lastPoint == currentPoint) {
        return;
    }
    angle = colour_disc::turned(angle, lastPoint, currentPoint);
    // The next move is measured from here, so each one adds just its own step to the angle.
    lastPoint = currentPoint;
    // A spin still running would go on changing the rotation that is set next.
    disc->stopAllActions();
    disc->setRotation(static_cast<float>(angle));
}

// Shown at once, stored only on leaving.
void PWKSettingLayer::changedColor() {
    theme = colour_disc::themeForAngle(angle);
    // Without a picture for the theme the old background stays, but the theme has changed all the
    // same and backPress stores it.
    if (auto picture = pictureTexture(backgroundName(theme))) {
        background->setTexture(picture);
    }
}

void PWKSettingLayer::musicPress(engine::MenuItemImage*) {
    if (leaving.isTaken()) {
        return;
    }
    GameContext* app = GameContext::current();
    // Switching off is silent; switching on plays the click before the background sound starts.
    if (app->getisMusicOn()) {
        musicButton->setSelectedLook(true);
        app->setisMusicOn(false);
        app->pauseBackgroundSound();
        return;
    }
    app->getSound()->playSoundBtnClick();
    musicButton->setSelectedLook(false);
    app->setisMusicOn(true);
    app->playBackgroundSound();
}

void PWKSettingLayer::backPress(engine::MenuItemImage*) {
    if (!leaving.take()) {
        return;
    }
    playButtonClick();
    // Stored before PWKMainLayer::scene() builds the next screen, so that the records already hold
    // the new colour by then.
    records()->setgameTheme(static_cast<DESKDROP_INDEX>(theme));
    engine::Director::current()->replaceScene(PWKMainLayer::scene());
}

void PWKSettingLayer::backKeyPressed() {
    backPress(nullptr);
}

void PWKSettingLayer::windowResized(engine::Size previous) {
    fitToWindow(previous);
    // A spin still under way would have ended at the other sector of the same colour.
    float turn =
        disc->numberOfRunningActions() > 0 ? static_cast<float>(angle + 180) : disc->rotation();
    // The turn is read before this point because initViewWithImage replaces the disc with a new
    // one, which has neither the old rotation nor the running spin.
    removeAllChildren();
    initViewWithImage();
    disc->setRotation(turn);
    changedColor();
}

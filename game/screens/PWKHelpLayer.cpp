#include "game/screens/PWKHelpLayer.h"

#include "game/resources/GameContext.h"
#include "game/resources/PWKResourceManager.h"
#include "game/screens/ButtonClick.h"
#include "game/screens/PWKMainLayer.h"
#include "game/screens/ScreenScale.h"
#include "game/resources/Pictures.h"
#include "game/screens/ScreenPlace.h"

#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

#include <array>

using namespace screen_place;

PWKHelpLayer::PWKHelpLayer() {
    initViewWithImage();
    setBackKeyEnabled(true);
}

PWKHelpLayer::~PWKHelpLayer() = default;

engine::RefPtr<engine::Scene> PWKHelpLayer::scene() {
    return sceneWith(create());
}

engine::RefPtr<PWKHelpLayer> PWKHelpLayer::create() {
    return engine::makeRef<PWKHelpLayer>();
}

// Over the first game the demonstration always comes first; the pages' first showing waits
// for the main menu.
void PWKHelpLayer::initViewWithImage() {
    GameContext* app = GameContext::current();
    if (!records()->getisShowHelp() && !app->getisPrePlay()) {
        initHelpDisplayWithImage();
        app->showOrCloseAdMob(true, bannerAtBottom);
        return;
    }
    initTipViewWithImage();
    app->setisNeedShowAdMob(false);
    app->showOrCloseAdMob(false, bannerAtBottom);
}

void PWKHelpLayer::initTipViewWithImage() {
    setTouchEnabled(true);
    engine::Size size = window();
    demoSprite = pictureSprite("help_bg_demo_normal");
    engine::Size picture = demoSprite->contentSize();
    demoSprite->setPosition(size.width / 2, size.height / 2);
    if (picture.width > 0 && picture.height > 0) {
        demoSprite->setScaleX(size.width / picture.width);
        demoSprite->setScaleY(size.height / picture.height);
    }
    addChild(demoSprite, 1);
    GameContext::current()->showOrCloseAdMob(false, bannerAtBottom);
}

void PWKHelpLayer::touchesBegan(const engine::TouchSet& touches) {
    if (!demoSprite || touches.empty() || leaving.isTaken()) {
        return;
    }
    removeChild(demoSprite.get());
    demoSprite = nullptr;
    GameContext* app = GameContext::current();
    if (app->getisPrePlay()) {
        returnToGame();
        return;
    }
    setTouchEnabled(false);
    initHelpDisplayWithImage();
    app->setisNeedShowAdMob(true);
    app->showOrCloseAdMob(true, bannerAtBottom);
}

// Pushed over the first game: popping goes back to that game, which is the one to be saved.
void PWKHelpLayer::returnToGame() {
    if (!leaving.take()) {
        return;
    }
    engine::Director::current()->popScene();
    GameContext::current()->setisPrePlay(false);
}

void PWKHelpLayer::initHelpDisplayWithImage() {
    engine::Size size = window();
    // The pages shrink with the design on windows narrower than 3:2, so that they keep within
    // the window's width.
    viewScale = addCentredBackground(*this, pictureSprite("help_bg_desk_normal"), "help screen");
    bool firstShowing = !records()->getisShowHelp();
    addMenuButton(firstShowing);

    engine::RefPtr<engine::Layer> pages = pagesNode();
    float total = pages->contentSize().height;
    // From 20 design units below the middle to the design's top, where the background's panel
    // for the pages lies on any window.
    float bottom = Y(160) - L(20);
    scrollLayer =
        engine::makeRef<ScrollLayer>(engine::Rect(0, bottom, size.width, Y(320) - bottom));
    pages->setPosition(0, total / 2 + L(50));
    scrollLayer->getContentLayer()->addChild(pages);
    scrollLayer->setContentLayerSize({size.width, total});
    engine::ColourLayer* content = scrollLayer->getContentLayer();
    content->setColour({255, 255, 255});
    content->setOpacity(0);
    scrollLayer->setLockHorizontal(true);
    scrollLayer->setShowsHorizontalScrollIndicator(false);
    scrollLayer->setShowsVerticalScrollIndicator(true);
    addChild(scrollLayer, 0);
    pagesStartY = content->position().y;
    GameContext::current()->showOrCloseAdMob(true, bannerAtBottom);
}

// On the first showing the skip button stands bottom right, and from then on every help opens
// on the demonstration with the back button bottom left.
void PWKHelpLayer::addMenuButton(bool firstShowing) {
    float s = viewScale;
    auto handler = [this](engine::MenuItemImage& sender) { menuPress(&sender); };
    if (firstShowing) {
        menuButton = pictureButton("help_btn_skip_normal", "help_btn_skip_selected", handler);
        engine::Size own = menuButton->contentSize();
        menuButton->setPosition(X(462) - own.width * s / 2, Y(14) + own.height * s / 2);
        records()->setisShowHelp(true);
    } else {
        menuButton = pictureButton("selectedgame_btn_back_normal", "selectedgame_btn_back_selected",
                                   handler);
        engine::Size own = menuButton->contentSize();
        menuButton->setPosition(X(18) + own.width * s / 2, Y(14) + own.height * s / 2);
    }
    menuButton->setScale(s);
    addChild(engine::Menu::create({menuButton}), 1);
}

// The six pages in a column from the top, 8 design units apart, except that page 4 joins
// page 3 with no gap.
engine::RefPtr<engine::Layer> PWKHelpLayer::pagesNode() {
    engine::Size size = window();
    float s = viewScale;
    auto node = engine::makeRef<engine::Layer>();
    // The design's height, which is the window's on windows of 3:2 and wider.
    float y = L(320);
    float previousHalf = 0;
    float heights = 0;
    for (int page = 1; page <= pageCount; ++page) {
        auto texture = pictureTexture("help_bg_words" + std::to_string(page) + "_normal");
        auto sprite =
            texture ? engine::makeRef<engine::Sprite>(texture) : engine::makeRef<engine::Sprite>();
        float h = sprite->contentSize().height;
        heights += h;
        float gap = page == 4 ? 0 : L(8);
        y = y - previousHalf - h * s / 2 - gap;
        sprite->setScale(s);
        sprite->setPosition(size.width / 2, y);
        node->addChild(sprite);
        previousHalf = h * s / 2;
    }
    node->setContentSize({size.width, heights * s + L(60)});
    return node;
}

void PWKHelpLayer::menuPress(engine::MenuItemImage*) {
    if (!leaving.take()) {
        return;
    }
    playButtonClick();
    engine::Director::current()->replaceScene(PWKMainLayer::scene());
}

// Over the first game the back key does what a touch on the demonstration does: a help that
// replaced itself with the main menu would leave that game below, to be saved over the real
// saved game later.
void PWKHelpLayer::backKeyPressed() {
    if (demoSprite && GameContext::current()->getisPrePlay()) {
        removeChild(demoSprite.get());
        demoSprite = nullptr;
        returnToGame();
        return;
    }
    menuPress(nullptr);
}

void PWKHelpLayer::windowResized(engine::Size previous) {
    fitToWindow(previous);
    bool demonstration = demoSprite != nullptr;
    float scrolled = 0;
    float oldScale = viewScale;
    if (scrollLayer) {
        scrolled = scrollLayer->getContentLayer()->position().y - pagesStartY;
    }
    removeAllChildren();
    demoSprite = nullptr;
    scrollLayer = nullptr;
    if (demonstration) {
        initTipViewWithImage();
        return;
    }
    initHelpDisplayWithImage();
    engine::ColourLayer* content = scrollLayer->getContentLayer();
    float kept = oldScale > 0 ? scrolled * viewScale / oldScale : 0;
    content->setPosition(content->position().x, pagesStartY + kept);
}

#pragma once

#include "game/screens/SceneChangeLatch.h"
#include "game/screens/ScrollLayer.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"

// The rules as six pictures in a vertically scrolling, clipped view, with one button to the
// main menu; before them, except on the very first start, a full-window demonstration picture
// that waits for a touch.
//
// Reached three ways:
//   first start         child of the main menu; the pages at once, with the skip button
//   menu's help button  a scene; the demonstration, a touch, the pages with the back button
//   first game          pushed over the table; the demonstration, and a touch or the back
//                       key pops it, back to the game
class PWKHelpLayer : public engine::Layer {
public:
    static constexpr int pageCount = 6;

    PWKHelpLayer();
    ~PWKHelpLayer() override;

    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<PWKHelpLayer> create();

    void initViewWithImage();
    void initHelpDisplayWithImage();
    void initTipViewWithImage();
    // Built again for the window's new size: the demonstration, or the pages scrolled as far.
    void windowResized(engine::Size previous) override;
    void menuPress(engine::MenuItemImage* sender);
    void touchesBegan(const engine::TouchSet& touches) override;
    void backKeyPressed() override;

    float getviewScale() const { return viewScale; }
    ScrollLayer* getscrollLayer() const { return scrollLayer.get(); }
    engine::Sprite* getdemoSprite() const { return demoSprite.get(); }
    // The skip or back button once the pages are shown, else nullptr.
    engine::MenuItemImage* getmenuButton() const { return menuButton.get(); }

private:
    void addMenuButton(bool firstShowing);
    engine::RefPtr<engine::Layer> pagesNode();
    void returnToGame();

    float viewScale = 1;
    engine::RefPtr<ScrollLayer> scrollLayer;
    // Where the pages' layer starts, before any scrolling.
    float pagesStartY = 0;
    engine::RefPtr<engine::Sprite> demoSprite;
    engine::RefPtr<engine::MenuItemImage> menuButton;
    SceneChangeLatch leaving;
};

#pragma once

#include "game/screens/SceneChangeLatch.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"

// The table colour, chosen by turning a colour disc whose centre sits on the window's top-left
// corner (the segment under the pointer is the colour, shown at once by the background), and
// the music switch. The colour is stored when the player leaves.
class PWKSettingLayer : public engine::Layer {
public:
    static constexpr float spinInTime = 1.5f;

    PWKSettingLayer();

    static engine::RefPtr<engine::Scene> scene();

    void initViewWithImage();
    int getInitAngle() const;
    void rotateColorDisc();
    void changedColor();
    void musicPress(engine::MenuItemImage* sender);
    void backPress(engine::MenuItemImage* sender);
    void backKeyPressed() override;
    void onEnter() override;
    // Built again for the window's new size, keeping the colour turned to and the disc's turn.
    void windowResized(engine::Size previous) override;

    void touchesBegan(const engine::TouchSet& touches) override;
    void touchesMoved(const engine::TouchSet& touches) override;
    void touchesEnded(const engine::TouchSet& touches) override;

    int getangle() const { return angle; }
    int gettheme() const { return theme; }
    engine::Sprite* getbackground() const { return background.get(); }
    engine::Sprite* getdisc() const { return disc.get(); }
    engine::Sprite* getpointer() const { return pointer.get(); }
    engine::MenuItemImage* getmusicButton() const { return musicButton.get(); }
    engine::MenuItemImage* getbackButton() const { return backButton.get(); }
    // Whether a touch at this window point turns the disc: the left half above the bottom strip.
    static bool isInDiscArea(engine::Point point);

private:
    void addDecoration();
    void addButtons();

    float viewScale = 1;
    engine::RefPtr<engine::Sprite> background;
    engine::RefPtr<engine::Sprite> disc;
    engine::RefPtr<engine::Sprite> pointer;
    engine::RefPtr<engine::MenuItemImage> musicButton;
    engine::RefPtr<engine::MenuItemImage> backButton;
    int theme = 0;
    engine::Point lastPoint;
    engine::Point currentPoint;
    int angle = 0;
    SceneChangeLatch leaving;
};

#pragma once

#include "game/screens/SceneChangeLatch.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/MenuItemImage.h"

#include <array>

// Picks the deal by number: typed on a keypad, drawn at random or from the easy deals. Start
// plays it; Back returns to the main menu and stores nothing.
class PWKSelectGameLayer : public engine::Layer {
public:
    static constexpr int digitTag = 10000;

    PWKSelectGameLayer();

    static engine::RefPtr<engine::Scene> scene();

    void initViewWithImage();
    void numberBtnPress(engine::MenuItemImage* sender);
    void backSpacePress(engine::MenuItemImage* sender);
    void randomPress(engine::MenuItemImage* sender);
    void easyBtnPress(engine::MenuItemImage* sender);
    void startGamePress(engine::MenuItemImage* sender);
    void backBtnPress(engine::MenuItemImage* sender);
    void backKeyPressed() override;
    // Digits, Backspace and Enter as the keypad, Clear and Start (PWKSelectGameLayerKeys.cpp).
    bool keyPressed(const engine::KeyPress& press) override;

    // Built again for the window's new size, keeping the number being typed.
    void windowResized(engine::Size previous) override;
    int getnumber() const { return number; }
    bool getisFirstEntry() const { return isFirstEntry; }
    engine::TextLabel* getnumberLabel() const { return numberLabel.get(); }
    engine::MenuItemImage* getstartButton() const { return startButton.get(); }
    engine::MenuItemImage* getdigitButton(int digit) const;
    engine::MenuItemImage* getrandomButton() const { return randomButton.get(); }
    engine::MenuItemImage* geteasyButton() const { return easyButton.get(); }
    engine::MenuItemImage* getclearButton() const { return clearButton.get(); }
    engine::MenuItemImage* getbackButton() const { return backButton.get(); }

private:
    void addNumberLabel();
    void addButtons();
    void placeKeypad();
    void placeOthers();
    void updateDisplay();

    float viewScale = 1;
    int number = 0;
    bool isFirstEntry = true;
    engine::RefPtr<engine::TextLabel> numberLabel;
    engine::RefPtr<engine::MenuItemImage> startButton;
    std::array<engine::RefPtr<engine::MenuItemImage>, 10> digitButtons;
    engine::RefPtr<engine::MenuItemImage> randomButton;
    engine::RefPtr<engine::MenuItemImage> easyButton;
    engine::RefPtr<engine::MenuItemImage> clearButton;
    engine::RefPtr<engine::MenuItemImage> backButton;
    SceneChangeLatch leaving;
};

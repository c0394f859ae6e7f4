#pragma once

#include "game/play/ScreenRoles.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemImage.h"

class PWKPlayLayer;

// The panel over a lost table: restart the same deal, deal a new one, play on from the
// lost position, or rewind to the latest position that can still be won and play on there.
// It lies on the play screen, not in a scene of its own; each choice removes it, and only the
// first choice counts.
class PWKGameLoseLayer : public engine::Layer, public LosePanelRole {
public:
    PWKGameLoseLayer();

    static engine::RefPtr<PWKGameLoseLayer> create();

    void initViewWithImage();
    void restartGamePress(engine::MenuItemImage* sender);
    void newGamePress(engine::MenuItemImage* sender);
    void continuePress(engine::MenuItemImage* sender);
    void rewindPress(engine::MenuItemImage* sender);
    void backKeyPressed() override;

    float getviewScale() const { return viewScale; }
    engine::MenuItemImage* getrestartButton() const { return restartButton.get(); }
    engine::MenuItemImage* getnewGameButton() const { return newGameButton.get(); }
    engine::MenuItemImage* getcontinueButton() const { return continueButton.get(); }
    engine::MenuItemImage* getrewindButton() const { return rewindButton.get(); }

private:
    // Marks the panel as answered and plays the click; false when it already was answered.
    bool takeAnswer();
    // Continue's work once the answer is taken: the loss taken back, the panel gone.
    void playOn();
    // Takes the back key and the buttons from a table that is about to be replaced.
    static void quietTable(PWKPlayLayer* play);

    float viewScale = 1;
    engine::RefPtr<engine::MenuItemImage> restartButton;
    engine::RefPtr<engine::MenuItemImage> newGameButton;
    engine::RefPtr<engine::MenuItemImage> continueButton;
    engine::RefPtr<engine::MenuItemImage> rewindButton;
    bool isAnswered = false;
};

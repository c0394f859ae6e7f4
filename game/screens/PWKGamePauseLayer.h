#pragma once

#include "game/play/ScreenRoles.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"

// The screen pushed over the play screen (which saved the game first): resume, a new game
// behind a confirmation panel, save and exit to the main menu, and the music switch.
class PWKPlayLayer;

class PWKGamePauseLayer : public engine::Layer, public PauseScreenRole {
public:
    PWKGamePauseLayer();

    static engine::RefPtr<engine::Scene> scene();

    void initViewWithImage();
    // Built again for the window's new size, with the new game's question if it was open.
    void windowResized(engine::Size previous) override;
    void setupConfirmLayer();
    void resumeGamePress(engine::MenuItemImage* sender);
    void newGamePress(engine::MenuItemImage* sender);
    void saveExitGamePress(engine::MenuItemImage* sender);
    void musicPress(engine::MenuItemImage* sender);
    void newGameOKPress(engine::MenuItemImage* sender);
    void newGameCancelPress(engine::MenuItemImage* sender);
    // The question whether to deal `table`'s deal again, and its OK, which restarts the table
    // below as the lose panel's Restart does and counts the game left as a new game's OK does.
    void restartPress(engine::RefPtr<PWKPlayLayer> table);
    void restartOKPress(engine::MenuItemImage* sender);
    void backKeyPressed() override;

    float getviewScale() const { return viewScale; }
    engine::MenuItemImage* getresumeButton() const { return resumeButton.get(); }
    engine::MenuItemImage* getnewGameButton() const { return newGameButton.get(); }
    engine::MenuItemImage* getsaveExitButton() const { return saveExitButton.get(); }
    engine::MenuItemImage* getmusicButton() const { return musicButton.get(); }
    // The panel while it is shown, else nullptr.
    engine::Layer* getconfirmLayer() const { return confirmLayer.get(); }
    engine::MenuItemImage* getokButton() const { return okButton.get(); }
    engine::MenuItemImage* getcancelButton() const { return cancelButton.get(); }
    bool getisConfirmShown() const { return isConfirmShown; }

private:
    void placeButtons();
    void setupConfirmLayer(const char* panelPicture,
                           void (PWKGamePauseLayer::*okPress)(engine::MenuItemImage*));
    void askQuestion(const char* panelPicture,
                     void (PWKGamePauseLayer::*okPress)(engine::MenuItemImage*));
    void setButtonsEnabled(bool enabled);
    void closeConfirmLayer();
    // Takes the first request to leave; false for any after it.
    bool startLeaving();

    float viewScale = 1;
    engine::RefPtr<engine::MenuItemImage> resumeButton;
    engine::RefPtr<engine::MenuItemImage> newGameButton;
    engine::RefPtr<engine::MenuItemImage> saveExitButton;
    engine::RefPtr<engine::MenuItemImage> musicButton;
    engine::RefPtr<engine::Layer> confirmLayer;
    engine::RefPtr<engine::MenuItemImage> okButton;
    engine::RefPtr<engine::MenuItemImage> cancelButton;
    bool isConfirmShown = false;
    // The table a restart question is about; none for the new-game question.
    engine::RefPtr<PWKPlayLayer> restartTable;
    // Set once a button asked for another scene; later presses and the back key wait for it.
    bool isLeaving = false;
};

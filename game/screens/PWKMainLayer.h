#pragma once

#include "game/screens/SceneChangeLatch.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/text/BitmapFontLabel.h"
#include "engine/ui/MenuItemImage.h"

#include <vector>

// The screen the program opens on after the splash and to which the others return: the
// statistics, a new random deal, continuing the saved game, the deal selection, the settings,
// the help, rating, the host's other games, and resetting the statistics after a question.
// On the very first start it shows only the help, as its child.
class PWKMainLayer : public engine::Layer {
public:
    static constexpr int helpZOrder = 101;

    PWKMainLayer();

    static engine::RefPtr<engine::Scene> scene();

    void initViewWithImage();
    void setupResetLayer();
    // Built again for the window's new size, with the reset question if it was open; the
    // first start's help pages lay themselves out.
    void windowResized(engine::Size previous) override;

    void newGamePress(engine::MenuItemImage* sender);
    void continuePress(engine::MenuItemImage* sender);
    void selectGamePress(engine::MenuItemImage* sender);
    void resetPress(engine::MenuItemImage* sender);
    void ratePress(engine::MenuItemImage* sender);
    void morePress(engine::MenuItemImage* sender);
    void settingPress(engine::MenuItemImage* sender);
    void helpPress(engine::MenuItemImage* sender);
    void resetOKPress(engine::MenuItemImage* sender);
    void resetCancelPress(engine::MenuItemImage* sender);
    void backKeyPressed() override;

    float getviewScale() const { return viewScale; }
    engine::MenuItemImage* getnewGameButton() const { return newGameButton.get(); }
    engine::MenuItemImage* getcontinueButton() const { return continueButton.get(); }
    engine::MenuItemImage* getselectGameButton() const { return selectGameButton.get(); }
    engine::MenuItemImage* getresetButton() const { return resetButton.get(); }
    engine::MenuItemImage* getrateButton() const { return rateButton.get(); }
    engine::MenuItemImage* getmoreButton() const { return moreButton.get(); }
    engine::MenuItemImage* getsettingButton() const { return settingButton.get(); }
    engine::MenuItemImage* gethelpButton() const { return helpButton.get(); }
    // The eight buttons; empty while only the help is shown.
    std::vector<engine::MenuItemImage*> menuButtons() const;
    engine::BitmapFontLabel* getwonLabel() const { return wonLabel.get(); }
    engine::BitmapFontLabel* getbestTimeLabel() const { return bestTimeLabel.get(); }
    engine::BitmapFontLabel* getplayedLabel() const { return playedLabel.get(); }
    engine::BitmapFontLabel* getleastMovesLabel() const { return leastMovesLabel.get(); }
    engine::BitmapFontLabel* getwinRateLabel() const { return winRateLabel.get(); }
    engine::BitmapFontLabel* getdealLabel() const { return dealLabel.get(); }
    // The reset question while it is shown, else nullptr.
    engine::Layer* getresetLayer() const { return resetLayer.get(); }
    engine::MenuItemImage* getresetOKButton() const { return resetOKButton.get(); }
    engine::MenuItemImage* getresetCancelButton() const { return resetCancelButton.get(); }
    bool getisResetShown() const { return isResetShown; }

private:
    void addButtons();
    void placeBottomRow();
    void addLabels();
    engine::RefPtr<engine::BitmapFontLabel> statisticsLabel(const std::string& text,
                                                            const char* font,
                                                            engine::Colour3 colour, float leftX,
                                                            float centreY);
    void showStatistics();
    void nudgeLongBestTime();
    void setButtonsEnabled(bool enabled);
    void closeResetLayer();
    void leaveFor(engine::RefPtr<engine::Scene> scene);

    float viewScale = 1;
    engine::RefPtr<engine::MenuItemImage> newGameButton;
    engine::RefPtr<engine::MenuItemImage> continueButton;
    engine::RefPtr<engine::MenuItemImage> selectGameButton;
    engine::RefPtr<engine::MenuItemImage> resetButton;
    engine::RefPtr<engine::MenuItemImage> rateButton;
    engine::RefPtr<engine::MenuItemImage> moreButton;
    engine::RefPtr<engine::MenuItemImage> settingButton;
    engine::RefPtr<engine::MenuItemImage> helpButton;
    engine::RefPtr<engine::BitmapFontLabel> wonLabel;
    engine::RefPtr<engine::BitmapFontLabel> bestTimeLabel;
    engine::RefPtr<engine::BitmapFontLabel> playedLabel;
    engine::RefPtr<engine::BitmapFontLabel> leastMovesLabel;
    engine::RefPtr<engine::BitmapFontLabel> winRateLabel;
    engine::RefPtr<engine::BitmapFontLabel> dealLabel;
    engine::RefPtr<engine::Layer> resetLayer;
    engine::RefPtr<engine::MenuItemImage> resetOKButton;
    engine::RefPtr<engine::MenuItemImage> resetCancelButton;
    bool isResetShown = false;
    SceneChangeLatch leaving;
};

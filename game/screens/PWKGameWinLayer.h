#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFontLabel.h"
#include "engine/ui/MenuItemImage.h"

#include <cstdint>
#include <optional>

// The screen after a won game: its moves and time, a mark when it equalled or beat a record,
// a looping animation, and buttons for a new deal, the main menu and rating. Creating it
// records the win, once.
class PWKGameWinLayer : public engine::Layer {
public:
    static constexpr float slideInTime = 0.5f;
    static constexpr float animationPause = 2.0f;
    static constexpr float animationTime = 1.0f;
    static constexpr int animationFrames = 6;

    PWKGameWinLayer();

    static engine::RefPtr<engine::Scene> scene();

    // Whether a game of these moves and time equals or beats the records (0 = none yet).
    static bool isNewRecord(int moves, std::int64_t timeMs, int leastMoves, int bestTimeMs);

    void initViewWithImage();
    // Built again for the window's new size; the game's result stays as first shown.
    void windowResized(engine::Size previous) override;
    void newGamePress(engine::MenuItemImage* sender);
    void menuPress(engine::MenuItemImage* sender);
    void rateUsPress(engine::MenuItemImage* sender);
    void backKeyPressed() override;

    float getviewScale() const { return viewScale; }
    engine::BitmapFontLabel* getmoveCountLabel() const { return moveCountLabel.get(); }
    engine::BitmapFontLabel* gettimeLabel() const { return timeLabel.get(); }
    engine::MenuItemImage* getnewGameButton() const { return newGameButton.get(); }
    engine::MenuItemImage* getmenuButton() const { return menuButton.get(); }
    engine::MenuItemImage* getrateButton() const { return rateButton.get(); }
    // The mark, or nullptr when the game set no record.
    engine::Sprite* getnewRecordMark() const { return newRecordMark.get(); }
    engine::Sprite* getwinSprite() const { return winSprite.get(); }

private:
    void addResult(float centreX, float centreY);
    void addLabels();
    void addWinAnimation();
    void addButtons();
    engine::RefPtr<engine::BitmapFontLabel> resultLabel(const std::string& text, double leftX,
                                                        float y);

    float viewScale = 1;
    engine::RefPtr<engine::BitmapFontLabel> moveCountLabel;
    engine::RefPtr<engine::BitmapFontLabel> timeLabel;
    engine::RefPtr<engine::MenuItemImage> newGameButton;
    engine::RefPtr<engine::MenuItemImage> menuButton;
    engine::RefPtr<engine::MenuItemImage> rateButton;
    engine::RefPtr<engine::Sprite> newRecordMark;
    // Decided against the records as they were before this game, once.
    std::optional<bool> isRecord;
    engine::RefPtr<engine::Sprite> winSprite;
    // Set once a button asked for another scene; later presses and the back key wait for it.
    bool isLeaving = false;
};

// The move counter and the clock, the button-bar timers, the won and lost checks, and the
// clock face that changes at 8, 16, 24 and 32 minutes.
#include "game/play/PWKPlayLayer.h"

#include "game/play/PlayScreenDialogs.h"
#include "game/resources/GameContext.h"
#include "game/cards/TableContext.h"
#include "game/resources/PWKResourceManager.h"
#include "game/resources/Pictures.h"
#include "game/resources/StoreKeys.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct ClockMark {
    double atMs;
    const char* frames;
    int frameCount;
    float duration;
    void (PWKSound::*sound)();
};

constexpr std::array<ClockMark, 4> clockMarks = {{
    {480000, "play_15min_0", 9, 0.5f, &PWKSound::playSoundClock15},
    {960000, "play_30min_0", 9, 0.5f, &PWKSound::playSoundClock15},
    {1440000, "play_45min_0", 9, 0.5f, &PWKSound::playSoundClock15},
    {1920000, "play_60min_0", 22, 2.0f, &PWKSound::playSoundClock60},
}};

std::string twoDigits(std::int64_t value) {
    std::string digits = value < 10 ? "0" : "";
    digits += std::to_string(value);
    return digits;
}

void nudge(engine::BitmapFontLabel& label, int index, float dx, float dy) {
    if (engine::Node* character = label.getChildByTag(index)) {
        character->setPosition(character->position().x + dx, character->position().y + dy);
    }
}

} // namespace

std::string PWKPlayLayer::clockText(double elapsedMs) {
    auto s = static_cast<std::int64_t>(elapsedMs / 1000);
    std::int64_t hours = s / 3600;
    std::string text = twoDigits((s / 60) % 60) + ":" + twoDigits(s % 60);
    return hours > 0 ? twoDigits(hours) + ":" + text : text;
}

void PWKPlayLayer::updateShowedData() {
    moveCountLabel->setString(std::to_string(GameContext::current()->getplayStep()));
    std::string time = clockText(elapsedTime);
    // The nudges are relative to a fresh layout, so they are made only with a new text: the
    // same text every frame would lay out and nudge again, moving characters to where they
    // already were, and draw again for nothing.
    if (time == nudgedClockText) {
        return;
    }
    nudgedClockText = time;
    timeLabel->setString(time);
    nudge(*timeLabel, 2, 0, 1);
    nudge(*timeLabel, 3, 1, 0);
    nudge(*timeLabel, 4, 1, 0);
    if (time.size() > 5) {
        nudge(*timeLabel, 5, 1, 1);
        nudge(*timeLabel, 6, 2, 0);
        nudge(*timeLabel, 7, 2, 0);
    }
}

void PWKPlayLayer::adjustStates(float dt) {
    const PWKConfig& config = currentConfig();
    barHiddenTime += dt;
    barShownTime += dt;
    if (!isButtonBarShown) {
        if (barHiddenTime >= config.getbtnAnimationTimeDeley()) {
            if (!GameContext::current()->isGamePaused) {
                GameContext::current()->showOrCloseAdMob(true, {25, 0});
            }
            barHiddenTime = 0;
        }
    } else if (barShownTime >= config.getbtnShowDelayTime()) {
        showButtonBtnPress(nullptr);
        barShownTime = 0;
    }
}

double PWKPlayLayer::secondsUntilClockOrStripChanges() const {
    double seconds = std::numeric_limits<double>::infinity();
    if (!GameContext::current()->getisGameOver()) {
        seconds = (1000 - std::fmod(elapsedTime, 1000)) / 1000;
    }
    if (!isGameEnded) {
        const PWKConfig& config = currentConfig();
        const float left = isButtonBarShown ? config.getbtnShowDelayTime() - barShownTime
                                            : config.getbtnAnimationTimeDeley() - barHiddenTime;
        seconds = std::min(seconds, static_cast<double>(left));
    }
    return std::max(0.0, seconds);
}

// A win needs every foundation full with all cards at rest; a loss needs all cards at rest and
// no legal move at all.
void PWKPlayLayer::updateGameStates() {
    if (operationController->gethistoryList().size() < 2) {
        return;
    }
    bool moving = isCardMoving();
    for (const auto& column : buildRegionList) {
        moving = moving || column->checkCardsMoving();
    }
    bool won = isCardSteady();
    for (const auto& foundation : stackRegionList) {
        won = won && foundation->getcardList()->count() >= 13 && !foundation->checkCardsMoving();
    }
    GameContext& app = *GameContext::current();
    PWKResourceManager* resources = PWKResourceManager::defaultResourceManager();
    // The saved game's removal and the win screen's records are one write, as are the loss's
    // count and its saved game: a kill leaves the game to continue or its result, never both.
    if (won) {
        auto transaction = resources->recordsTransaction();
        resources->saveLastGame(std::string(storeKeys::noSavedGame));
        app.setplayTime(static_cast<std::int64_t>(elapsedTime));
        gameWin();
        isGameEnded = true;
        return;
    }
    if (!moving && !hasLegalMove() && isCardSteady()) {
        auto transaction = resources->recordsTransaction();
        setRestorePoint();
        if (!isGameCounted) {
            resources->updateGameLoseRecord();
            isGameCounted = true;
        }
        resources->saveLastGame(operationController->toString(), true);
        gameLose();
        isGameEnded = true;
    }
}

void PWKPlayLayer::gameWin() {
    askForScene(PlayScreenDialogs::current()->winScene(), false);
}

void PWKPlayLayer::gameLose() {
    playTableSound(&PWKSound::playloseSound);
    GameContext::current()->setisGameOver(true);
    showLosePanel();
}

// Nothing of the table is live under the panel.
void PWKPlayLayer::showLosePanel() {
    for (engine::MenuItemImage* button :
         {showButtonItem.get(), pauseButton.get(), undoButton.get(), hintButton.get()}) {
        button->setEnabled(false);
    }
    GameContext::current()->showOrCloseAdMob(false, {25, 0});
    addChild(PlayScreenDialogs::current()->losePanel(), loseLayerZOrder);
}

// Each mark fires once, on the first frame at or past it, whatever the frame rate.
void PWKPlayLayer::clockAnimation() {
    for (const ClockMark& mark : clockMarks) {
        if (elapsedTime < mark.atMs || lastClockMark >= mark.atMs) {
            continue;
        }
        lastClockMark = mark.atMs;
        std::vector<engine::SpriteFrame> frames;
        for (int i = 1; i <= mark.frameCount; ++i) {
            if (auto texture = pictureTexture(mark.frames + std::to_string(i) + "_normal")) {
                frames.push_back({texture, {{0, 0}, texture->pixelSize()}});
            }
        }
        if (!frames.empty()) {
            clockSprite->runAction(engine::animate(frames, mark.duration));
        }
        playTableSound(mark.sound);
    }
}

// The picture the clock face has reached by the restored time; the marks already passed do not
// fire again.
void PWKPlayLayer::setClockFaceForTime() {
    const char* picture = "play_bg_watch_normal";
    lastClockMark = 0;
    if (elapsedTime >= 1920035) {
        picture = "play_60min_022_normal";
    } else if (elapsedTime >= 1440035) {
        picture = "play_45min_09_normal";
    } else if (elapsedTime >= 960035) {
        picture = "play_30min_09_normal";
    } else if (elapsedTime >= 480035) {
        picture = "play_15min_09_normal";
    }
    for (const ClockMark& mark : clockMarks) {
        if (elapsedTime >= mark.atMs) {
            lastClockMark = mark.atMs;
        }
    }
    if (auto texture = pictureTexture(picture)) {
        clockSprite->setTexture(texture);
    }
}

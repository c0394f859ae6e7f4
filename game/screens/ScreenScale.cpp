/*
 * Finds the one scale that a screen's pictures share and places a centred background with it. The
 * scale is reduced on narrow windows, and felt then goes behind the background.
 */
#include "game/screens/ScreenScale.h"

#include "game/resources/Pictures.h"
#include "game/config/CentredDesign.h"
#include "game/config/CoverScale.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <algorithm>

float screenScale(const engine::Node& background, const char* screen) {
    engine::Director* director = engine::Director::current();
    // The height is a divisor in the scale, so an empty background must not get past here.
    if (background.contentSize().height <= 0 || !director) {
        engine::Log::warning("the ", screen,
                             " has no background picture; its pictures keep their size");
        return 1;
    }
    return coverScale(background, director->winSize().height);
}

namespace {

// The plain green felt over the whole window, for the bands a fitted background leaves.
void addFelt(engine::Node& screen, engine::Size window) {
    auto felt = pictureSprite("setting_bg_green_normal");
    engine::Size size = felt->contentSize();
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    // The larger ratio covers both directions: for a 1000 x 800 window and a 480 x 320 felt, 2.5
    // wins over 2.08 and the felt becomes 1200 x 800.
    felt->setScale(std::max(window.width / size.width, window.height / size.height));
    felt->setPosition(window.width / 2, window.height / 2);
    screen.addChild(felt);
}

} // namespace

float addCentredBackground(engine::Node& screen, engine::RefPtr<engine::Sprite> background,
                           const char* name) {
    engine::Size window = engine::Director::current()->winSize();
    float scale = screenScale(*background, name) * static_cast<float>(centredDesignNarrowing());
    // The felt is added first so that the background is drawn over it.
    if (centredDesignNarrowing() < 1) {
        addFelt(screen, window);
    }
    background->setScale(scale);
    background->setPosition(window.width / 2, window.height / 2);
    screen.addChild(background);
    return scale;
}

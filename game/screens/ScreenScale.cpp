#include "game/screens/ScreenScale.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

float screenScale(const engine::Node& background, const char* screen) {
    float height = background.contentSize().height;
    engine::Director* director = engine::Director::current();
    if (height <= 0 || !director) {
        engine::Log::warning("the ", screen,
                             " has no background picture; its pictures keep their size");
        return 1;
    }
    return director->winSize().height / height;
}

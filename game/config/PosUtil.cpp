#include "game/config/PosUtil.h"

#include "engine/scene/Director.h"

namespace {
// The design size is that of PWKConfig's baseWidth and baseHeight, which never change.
constexpr int baseWidth = 480;
constexpr int baseHeight = 320;

engine::Size windowSize() {
    engine::Director* director = engine::Director::current();
    return director ? director->winSize() : engine::Size{};
}
} // namespace

PosUtil* PosUtil::sharePosutil() {
    static PosUtil instance;
    return &instance;
}

float PosUtil::getNewX(float x) const {
    return windowSize().width * x / static_cast<float>(baseWidth);
}

float PosUtil::getNewY(float y) const {
    return windowSize().height * y / static_cast<float>(baseHeight);
}

/*
 * Scales the 480 x 320 design about its centre, which lands on the window's centre, with one unit
 * for both axes.
 */
#include "game/config/CentredDesign.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace {

engine::Size window() {
    engine::Director* director = engine::Director::current();
    return director ? director->winSize() : engine::Size{480, 320};
}

} // namespace

double centredDesignUnit() {
    engine::Size size = window();
    return std::min(size.height / 320.0, size.width / 480.0);
}

double centredDesignX(double v) {
    // In a 1024 x 768 window the unit is min(2.4, 2.133) = 2.133, so x 0 gives 512 - 240 * 2.133 =
    // 0.
    return window().width / 2 + (v - 240) * centredDesignUnit();
}

double centredDesignY(double v) {
    return window().height / 2 + (v - 160) * centredDesignUnit();
}

double centredDesignLength(double v) {
    return v * centredDesignUnit();
}

double centredDesignNarrowing() {
    engine::Size size = window();
    // A window without height gives 1, which avoids a division by zero.
    return size.height > 0 ? centredDesignUnit() / (size.height / 320.0) : 1;
}

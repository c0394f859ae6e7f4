#include "game/screens/CentredDesignX.h"

#include "engine/scene/Director.h"

#include <algorithm>

// On 1024 x 768 the unit is min(2.4, 2.133), so 0 maps to 0 and 480 to 1024. Without a director v
// comes back unscaled.
double centredDesignX(double v) {
    engine::Director* director = engine::Director::current();
    if (!director) {
        return v;
    }
    double w = director->winSize().width;
    double h = director->winSize().height;
    double unit = std::min(h / 320, w / 480);
    return w / 2 + (v - 240) * unit;
}

double centredDesignNarrowing() {
    engine::Director* director = engine::Director::current();
    if (!director || director->winSize().height <= 0) {
        return 1;
    }
    // 1024 x 768 gives 1.333 / 1.5, about 0.89.
    double aspect = director->winSize().width / director->winSize().height;
    return std::min(1.0, aspect / 1.5);
}

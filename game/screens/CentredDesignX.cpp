#include "game/screens/CentredDesignX.h"

#include "engine/scene/Director.h"

double centredDesignX(double v) {
    engine::Director* director = engine::Director::current();
    if (!director) {
        return v;
    }
    double w = director->winSize().width;
    double h = director->winSize().height;
    return v * h * 1.5 / 480 + w * 0.5 - h * 0.75;
}

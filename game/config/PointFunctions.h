/*
 * Adds and subtracts points coordinate by coordinate: (5, 3) minus (2, 1) is (3, 2).
 */
#pragma once

#include "engine/base/Geometry.h"

inline engine::Point pointSum(engine::Point a, engine::Point b) {
    return {a.x + b.x, a.y + b.y};
}

inline engine::Point pointDifference(engine::Point a, engine::Point b) {
    return {a.x - b.x, a.y - b.y};
}

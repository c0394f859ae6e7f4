#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefCounted.h"

// A rectangle of the table (window points, y up).
class CommonRegion : public engine::RefCounted {
public:
    CommonRegion() = default;
    CommonRegion(float left, float right, float top, float bottom)
        : left(left), right(right), top(top), bottom(bottom) {}

    // Strictly inside: a point on an edge is outside.
    bool isCollision(engine::Point p) const {
        return p.x > left && p.x < right && p.y < top && p.y > bottom;
    }

    float getleft() const { return left; }
    float getright() const { return right; }
    float gettop() const { return top; }
    float getbottom() const { return bottom; }

protected:
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

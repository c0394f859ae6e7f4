#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // First this, then `then`.
    Affine followedBy(const Affine& t) const {
        return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
                c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
    }

    Affine inverse() const {
        float det = a * d - b * c;
        if (det == 0) {
            return {};
        }
        float k = 1 / det;
        return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
    }

    // The bounding box of a rectangle after this transform.
    Rect applyToRect(const Rect& r) const;
};

} // namespace engine
